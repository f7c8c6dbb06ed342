#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What the window adds for screen readers beyond Qt's own accessible interfaces.

// Installs the window's accessible interfaces with Qt (once per program): the parameter bars
// speak their value with its unit through their name (SetValueName), the notice and the info
// page's text below get theirs.
void InstallAccessibleNodes();

// Set true on a label that only completes its neighbour's text (the m of µm, drawn in its own
// label): its panel lists no node for it, and the neighbour's name speaks for both.
inline constexpr char SpokenByNeighbour[] = "spokenByNeighbour";

// A parameter bar's name with the value it stands for, as the edit beside it shows it:
// "Gitterkonstante g, 7,01 µm". A reader speaks a new name of the focused control; it gets no
// raw position and no percentage, which mean nothing to a listener.
// True if the name changed.
bool SetValueName(QWidget* bar, const QString& quantity, const QString& value);

// A short spoken notice ("Spektrum berechnet"): an object that paints nothing and that a
// screen reader announces each time it appears.
class Notice : public QWidget {
    Q_OBJECT
  public:
    explicit Notice(QWidget* parent);
    void announce(const QString& text);
    const QString& lastText() const { return text_; }

  private:
    QString text_;
};

// The info page as lines of text for a reader: a focus stop that paints nothing, under the
// page's picture. Up and Down move the reading line; Home and End go to the first and last.
class InfoText : public QWidget {
    Q_OBJECT
  public:
    explicit InfoText(QWidget* parent);
    void setLines(const QStringList& lines);
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    int lineNumber() const { return line_; }
    // The character offset of the reading line's start in text().
    int caretOffset() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void moveTo(int line);

    QStringList lines_;
    int line_ = 0;
};
