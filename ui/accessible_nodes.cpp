/*
 * Gives screen readers nodes that differ from Qt's own for the parameter bars, panels, read-only
 * edits, the notice and the info text, and implements the two invisible widgets behind the last
 * two. Once InstallAccessibleNodes has run, Qt hands Factory a class name and an object, and
 * Factory picks the node or leaves the object to Qt. The nodes hold no text of their own: each
 * call reads the widget, so an answer reflects its present state. In the other direction the
 * widgets prompt the reader, Notice by appearing and InfoText by a cursor event, and both must
 * store their new state first.
 */
#include "ui/accessible_nodes.h"

#include "ui/scroll_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {
// A bar without a value interface: its name carries the value with the unit.
class ValueNamedBar : public QAccessibleWidget {
  public:
    explicit ValueNamedBar(QWidget* w) : QAccessibleWidget(w, QAccessible::ScrollBar) {}
};

class NoticeNode : public QAccessibleWidget {
  public:
    explicit NoticeNode(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    // Only the name is replaced, and it is fetched at each call, so the one node serves every
    // later announcement too.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<Notice*>(widget())->lastText();
        return QAccessibleWidget::text(t);
    }
};

// A panel's children as a reader lists them: a piece of a unit drawn in two labels (the m of
// µm) is left out, its other piece speaks for the whole unit.
class PanelNode : public QAccessibleWidget {
  public:
    explicit PanelNode(QWidget* w) : QAccessibleWidget(w) {}
    int childCount() const override { return static_cast<int>(listed().size()); }
    // An index outside the list gives null. The child's node comes from Qt's query, which runs
    // through Factory again, so a bar or a read-only edit in a panel gets its special node.
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> l = listed();
        return index >= 0 && index < l.size() ? QAccessible::queryAccessibleInterface(l[index]) : nullptr;
    }
    // Uses the same filtered list as child(), so the two agree on positions. Null, an object that
    // is not a widget and a label left out of the list all give -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(listed().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

  private:
    // Rebuilt at each call, so widgets added later and a SpokenByNeighbour property set later
    // count at once. Children that are windows of their own are left out; hidden children stay in.
    QList<QWidget*> listed() const {
        QList<QWidget*> l;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && !w->isWindow() && !w->property(SpokenByNeighbour).toBool())
                l << w;
        return l;
    }
};

// Read-only text as one run of plain text: Qt's own text nodes report an empty run of
// attributes at every offset, and a reader that reads up to the run's end cuts "633" to "63".
// A node gives its whole text and its caret; selection stays with the node.
class PlainTextNode : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit PlainTextNode(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}
    // The cast matters: the text interface is the second base class, so its address differs from
    // that of this, and a bare this returned as void* would be read as the wrong type.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    using QAccessibleWidget::text;

    // QAccessibleTextInterface
    QString text(int start, int end) const override { return wholeText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(wholeText().size()); }
    // No geometry is offered: an empty rectangle here and -1 below tell the reader that text
    // positions cannot be mapped to the screen.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Whatever the offset, the run spans the whole text: for "633" start is 0 and end is 3.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  protected:
    virtual QString wholeText() const = 0;
};

// A read-only edit: its value is its text, and its selection and cursor are the edit's.
class ReadOnlyEditNode : public PlainTextNode {
  public:
    using PlainTextNode::PlainTextNode;
    QAccessible::State state() const override {
        QAccessible::State s = PlainTextNode::state();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }
    // QLineEdit reports a start of -1 without a selection, which becomes the empty range 0 to 0.
    // With "33" selected in "633" the start is 1 and the end 1 + 2 = 3, one past the last
    // character.
    void selection(int, int* start, int* end) const override {
        *start = edit()->selectionStart();
        *end = *start < 0 ? (*start = 0) : *start + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // The reader passes an end offset, QLineEdit wants a length, hence the difference.
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

  protected:
    QString wholeText() const override { return edit()->text(); }

  private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// The info page's lines, with the caret on the reading line and nothing to select.
class InfoTextNode : public PlainTextNode {
  public:
    using PlainTextNode::PlainTextNode;
    QAccessible::State state() const override {
        QAccessible::State s = PlainTextNode::state();
        s.multiLine = true;
        return s;
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return info()->caretOffset(); }
    // A reader cannot move the reading line this way; it changes through InfoText's keys and
    // setLines.
    void setCursorPosition(int) override {}

  protected:
    QString wholeText() const override { return info()->text(); }

  private:
    const InfoText* info() const { return static_cast<const InfoText*>(widget()); }
};

// Qt tries the object's own class name first and then its base classes, so a key may name a base
// class. Returning null lets Qt carry on to its own interfaces; a node returned here passes into
// Qt's ownership.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (key == QLatin1String("ScrollBar") && qobject_cast<ScrollBar*>(w))
        return new ValueNamedBar(w);
    if (key == QLatin1String("Panel"))
        return new PanelNode(w);
    // The key has already established the class, so a static cast is enough. An editable QLineEdit
    // falls through to null and keeps Qt's node, which supports typing.
    if (key == QLatin1String("QLineEdit") && static_cast<QLineEdit*>(w)->isReadOnly())
        return new ReadOnlyEditNode(w);
    if (key == QLatin1String("Notice"))
        return new NoticeNode(w);
    if (key == QLatin1String("InfoText"))
        return new InfoTextNode(w);
    return nullptr;
}
} // namespace

void InstallAccessibleNodes() {
    // A static local is initialised once, so repeated calls do not register Factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

bool SetValueName(QWidget* bar, const QString& quantity, const QString& value) {
    const QString name = quantity + QStringLiteral(", ") + value;
    // An unchanged name is not set again, so the reader has no cause to repeat it.
    if (bar->accessibleName() == name)
        return false;
    bar->setAccessibleName(name);
    return true;
}

Notice::Notice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Starts hidden, so that nothing is announced until announce() shows it.
    hide();
}

// A reader announces a notification when it appears; a notice while the last one still shows
// appears anew.
void Notice::announce(const QString& text) {
    // The text must be in place before show(), because the node reads lastText() when the reader
    // reacts to the appearance.
    text_ = text;
    hide();
    show();
}

InfoText::InfoText(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InfoText"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void InfoText::setLines(const QStringList& lines) {
    lines_ = lines;
    // A line number from the old text could lie past the end of the new one, and caretOffset()
    // indexes lines_ with no check of its own.
    line_ = 0;
}

int InfoText::caretOffset() const {
    int offset = 0;
    for (int i = 0; i < line_; ++i)
        offset += static_cast<int>(lines_[i].size()) + 1;
    return offset;
}

void InfoText::moveTo(int line) {
    line_ = std::clamp(line, 0, std::max(0, static_cast<int>(lines_.size()) - 1));
    // Sent even when the line stayed the same, as with Up on the first line. The offset is
    // computed after line_ has changed.
    QAccessibleTextCursorEvent moved(this, caretOffset());
    QAccessible::updateAccessibility(&moved);
}

void InfoText::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        return moveTo(line_ + 1);
    case Qt::Key_Up:
        return moveTo(line_ - 1);
    case Qt::Key_PageDown:
        return moveTo(line_ + 10);
    case Qt::Key_PageUp:
        return moveTo(line_ - 10);
    case Qt::Key_Home:
        return moveTo(0);
    case Qt::Key_End:
        return moveTo(static_cast<int>(lines_.size()) - 1);
    // Other keys go to the base class, which ignores them so that they can reach the parent
    // widget.
    default:
        QWidget::keyPressEvent(event);
    }
}
