#include "tools/info_picture_layout.h"

#include "model/line_table.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

const char* const FontDirectory = "/usr/share/fonts/truetype/liberation/";
const char* const FontFiles[] = {"LiberationSerif-Regular.ttf", "LiberationSerif-Italic.ttf",
                                 "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};
const char* const SerifFamily = "Liberation Serif";
const char* const SansFamily = "Liberation Sans";

// Type sizes in pixels (the picture is shown 1:1, so points would only add a DPI dependency).
constexpr int BodyPixelSize = 16;
constexpr int MathPixelSize = 22;
constexpr double ScriptScale = 0.68; // superscript and subscript size relative to their base
constexpr int LegendPixelSize = 16;
constexpr int LegendLineHeight = 20;
constexpr int TableTitlePixelSize = 15;
constexpr int TablePixelSize = 14;
constexpr int TableRowHeight = 17;
constexpr int TableTitleHeight = 20; // from the top of a lamp's name to the top of its table
constexpr int TableHeadRuleGap = 2;  // the rule under the column heads sits this far below their row

// Vertical rhythm of the page, in pixels.
constexpr int GapAfterRule = 14;
constexpr int GapAroundBox = 14;
constexpr int BoxPadding = 14;
constexpr int GapFormulaToPhases = 10; // between the intensity formula and the line with u and v
constexpr int GapFormulaToLegend = 14;
constexpr int LegendIndent = 40;       // the legend starts this far inside the box padding
constexpr int LegendBottomPadding = 8; // the legend's last line has no descenders to speak of
constexpr int GapBeforeTables = 16;
constexpr int GapBetweenTableRows = 16;
constexpr int TableColumns = 3;
constexpr int TableGap = 28; // horizontal space between neighbouring tables

// Formula spacing: thin space around "·", medium space around "=" (in pixels at MathPixelSize).
constexpr double ThinSpace = 3;
constexpr double RelationSpace = 7;
constexpr double FractionGap = 3;       // between the fraction bar and numerator or denominator
constexpr double FractionOverhang = 3;  // the bar reaches this far beyond the wider part
constexpr double FencePadding = 3;      // big parentheses reach this far beyond their content
constexpr double SubscriptDrop = 0.45;  // subscript baseline below the base, in x-heights
constexpr double SuperscriptSink = 0.6; // superscript hangs this share of its height below the base's top
constexpr double PhraseGap = 24;        // between "mit", u = …, "und" and v = …

// Strength thresholds, half-way between the table's steps of 0.1 (see StrengthWord).
constexpr double StrongFrom = 0.75;
constexpr double MediumFrom = 0.45;
constexpr double WeakFrom = 0.25;

// The page's words are German as written, each marked for lupdate; the generator installs a
// translator for another language's twin of the page.
QString Tr(const char* german) {
    return QCoreApplication::translate("InfoPage", german);
}

QFont PageFont(const char* family, int pixelSize, bool bold = false, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted, greyscale anti-aliased glyphs: the same outlines give the same pixels whatever the
    // local fontconfig settings say about hinting or sub-pixel order, so the picture is reproducible.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

// --- a small box model for typesetting the formula ------------------------------------------------
// Every box has a width and extends `ascent` above and `descent` below its baseline; draw() gets the
// left end of the baseline.

class Box {
  public:
    virtual ~Box() = default;
    virtual void draw(QPainter& painter, QPointF origin) const = 0;
    double width = 0, ascent = 0, descent = 0;
};
using BoxPtr = std::unique_ptr<Box>;

class Text : public Box {
  public:
    Text(QString text, QFont font) : text_(std::move(text)), font_(std::move(font)) {
        const QFontMetricsF metrics(font_);
        width = metrics.horizontalAdvance(text_);
        // Tight vertical extent, but at least the x-height, so that fractions of short letters
        // ("v") do not sit on their bar.
        const QRectF ink = metrics.tightBoundingRect(text_);
        ascent = std::max(-ink.top(), metrics.xHeight());
        descent = std::max(ink.bottom(), 0.0);
    }
    void draw(QPainter& painter, QPointF origin) const override {
        painter.setFont(font_);
        painter.drawText(origin, text_);
    }

  private:
    QString text_;
    QFont font_;
};

class Space : public Box {
  public:
    explicit Space(double w) { width = w; }
    void draw(QPainter&, QPointF) const override {}
};

class Row : public Box {
  public:
    explicit Row(std::vector<BoxPtr> items) : items_(std::move(items)) {
        for (const BoxPtr& item : items_) {
            width += item->width;
            ascent = std::max(ascent, item->ascent);
            descent = std::max(descent, item->descent);
        }
    }
    void draw(QPainter& painter, QPointF origin) const override {
        for (const BoxPtr& item : items_) {
            item->draw(painter, origin);
            origin.rx() += item->width;
        }
    }

  private:
    std::vector<BoxPtr> items_;
};

// Numerator over denominator, the bar on the math axis (half the x-height above the baseline),
// as in printed mathematics.
class Fraction : public Box {
  public:
    Fraction(BoxPtr numerator, BoxPtr denominator, double axis)
        : num_(std::move(numerator)), den_(std::move(denominator)), axis_(axis) {
        width = std::max(num_->width, den_->width) + 2 * FractionOverhang;
        ascent = axis_ + FractionGap + num_->descent + num_->ascent;
        descent = std::max(0.0, FractionGap + den_->ascent + den_->descent - axis_);
    }
    void draw(QPainter& painter, QPointF origin) const override {
        const double barY = origin.y() - axis_;
        painter.fillRect(QRectF(origin.x(), barY - 0.5, width, 1.0), Qt::black);
        num_->draw(painter, {origin.x() + (width - num_->width) / 2, barY - FractionGap - num_->descent});
        den_->draw(painter, {origin.x() + (width - den_->width) / 2, barY + FractionGap + den_->ascent});
    }

  private:
    BoxPtr num_, den_;
    double axis_;
};

// Base with a raised or lowered script.
class Script : public Box {
  public:
    Script(BoxPtr base, BoxPtr script, double shift) // shift > 0 raises
        : base_(std::move(base)), script_(std::move(script)), shift_(shift) {
        width = base_->width + script_->width + 1;
        ascent = std::max(base_->ascent, shift_ + script_->ascent);
        descent = std::max(base_->descent, script_->descent - shift_);
    }
    void draw(QPainter& painter, QPointF origin) const override {
        base_->draw(painter, origin);
        script_->draw(painter, {origin.x() + base_->width + 1, origin.y() - shift_});
    }

  private:
    BoxPtr base_, script_;
    double shift_;
};

// Content between parentheses stretched to its height: the glyph outline is scaled vertically, so
// the strokes stay as thin as those of the text.
class Fence : public Box {
  public:
    Fence(BoxPtr content, QFont font) : content_(std::move(content)) {
        open_.addText(0, 0, font, QStringLiteral("("));
        close_.addText(0, 0, font, QStringLiteral(")"));
        parenWidth_ = QFontMetricsF(font).horizontalAdvance(QLatin1Char('('));
        width = content_->width + 2 * parenWidth_;
        ascent = content_->ascent + FencePadding;
        descent = content_->descent + FencePadding;
    }
    void draw(QPainter& painter, QPointF origin) const override {
        const QRectF target(0, origin.y() - ascent, 0, ascent + descent);
        fill(painter, open_, origin.x(), target);
        content_->draw(painter, {origin.x() + parenWidth_, origin.y()});
        fill(painter, close_, origin.x() + parenWidth_ + content_->width, target);
    }

  private:
    void fill(QPainter& painter, const QPainterPath& glyph, double left, const QRectF& target) const {
        const QRectF ink = glyph.boundingRect();
        QTransform t;
        t.translate(left + (parenWidth_ - ink.width()) / 2, target.top());
        t.scale(1.0, target.height() / ink.height());
        t.translate(-ink.left(), -ink.top());
        painter.fillPath(t.map(glyph), Qt::black);
    }

    BoxPtr content_;
    QPainterPath open_, close_;
    double parenWidth_ = 0;
};

// Builders that keep the formula below readable.
struct MathFonts {
    QFont upright = PageFont(SerifFamily, MathPixelSize);
    QFont italic = PageFont(SerifFamily, MathPixelSize, false, true);
    QFont scriptUpright = PageFont(SerifFamily, int(std::lround(MathPixelSize* ScriptScale)));
    double axis = QFontMetricsF(upright).xHeight() / 2;

    BoxPtr var(const QString& s) const { return std::make_unique<Text>(s, italic); }
    BoxPtr op(const QString& s) const { return std::make_unique<Text>(s, upright); }
    BoxPtr space(double w) const { return std::make_unique<Space>(w); }
    BoxPtr dot() const { return row(space(ThinSpace), op(QStringLiteral("·")), space(ThinSpace)); }
    BoxPtr equals() const { return row(space(RelationSpace), op(QStringLiteral("=")), space(RelationSpace)); }
    BoxPtr frac(BoxPtr n, BoxPtr d) const {
        return std::make_unique<Fraction>(std::move(n), std::move(d), axis);
    }
    BoxPtr sine(BoxPtr argument) const {
        return row(op(QStringLiteral("sin")), space(1), op(QStringLiteral("(")), std::move(argument),
                   op(QStringLiteral(")")));
    }
    BoxPtr subscript(BoxPtr base, const QString& s) const {
        const double drop = QFontMetricsF(upright).xHeight() * SubscriptDrop;
        return std::make_unique<Script>(std::move(base), std::make_unique<Text>(s, scriptUpright), -drop);
    }
    BoxPtr superscript(BoxPtr base, const QString& s) const {
        auto script = std::make_unique<Text>(s, scriptUpright);
        const double rise = base->ascent - script->ascent * SuperscriptSink;
        return std::make_unique<Script>(std::move(base), std::move(script), rise);
    }
    BoxPtr fence(BoxPtr content) const { return std::make_unique<Fence>(std::move(content), upright); }

    template <typename... Boxes> static BoxPtr row(Boxes&&... boxes) {
        std::vector<BoxPtr> items;
        (items.push_back(std::forward<Boxes>(boxes)), ...);
        return std::make_unique<Row>(std::move(items));
    }
};

// I(φ) = I₀ · ( sin(v)/v · sin(N·u) / (N·sin(u)) )²
BoxPtr IntensityFormula(const MathFonts& m) {
    const QString phi = QStringLiteral("φ");
    auto singleSlit = m.frac(m.sine(m.var("v")), m.var("v"));
    auto grating = m.frac(m.sine(MathFonts::row(m.var("N"), m.dot(), m.var("u"))),
                          MathFonts::row(m.var("N"), m.dot(), m.sine(m.var("u"))));
    auto bracket = m.fence(MathFonts::row(std::move(singleSlit), m.dot(), std::move(grating)));
    return MathFonts::row(m.var("I"), m.op("("), m.var(phi), m.op(")"), m.equals(),
                          m.subscript(m.var("I"), "0"), m.dot(), m.superscript(std::move(bracket), "2"));
}

// u = π·g/λ · sin(φ), and v alike with b.
BoxPtr PhaseFormula(const MathFonts& m, const QString& name, const QString& length) {
    const QString pi = QStringLiteral("π");
    return MathFonts::row(
        m.var(name), m.equals(),
        m.frac(MathFonts::row(m.op(pi), m.dot(), m.var(length)), m.var(QStringLiteral("λ"))), m.dot(),
        m.sine(m.var(QStringLiteral("φ"))));
}

// Draws a paragraph, justified, and returns the y below it.
int DrawParagraph(QPainter& painter, int top, const QString& text) {
    const QFont font = PageFont(SerifFamily, BodyPixelSize);
    painter.setFont(font);
    const QRect area(InfoPage::Margin, top, InfoPage::Width - 2 * InfoPage::Margin, InfoPage::Height);
    const int flags = Qt::AlignJustify | Qt::AlignTop | Qt::TextWordWrap;
    const QRect used = painter.boundingRect(area, flags, text);
    painter.drawText(area, flags, text);
    return used.bottom() + 1;
}

// The symbol legend in the formula box: two columns of three lines each.
int DrawLegend(QPainter& painter, int left, int top, int width) {
    const QFont symbolFont = PageFont(SerifFamily, LegendPixelSize, false, true);
    const QFont textFont = PageFont(SerifFamily, LegendPixelSize);
    const std::pair<const char*, const char*> entries[] = {
        {"I", QT_TRANSLATE_NOOP("InfoPage", "Intensität")},
        {"N", QT_TRANSLATE_NOOP("InfoPage", "Anzahl der Spalte")},
        {"b", QT_TRANSLATE_NOOP("InfoPage", "Spaltbreite")},
        {"g", QT_TRANSLATE_NOOP("InfoPage", "Spaltabstand (Gitterkonstante)")},
        {"λ", QT_TRANSLATE_NOOP("InfoPage", "Wellenlänge")},
        {"φ", QT_TRANSLATE_NOOP("InfoPage", "Winkel zum Punkt auf dem Beobachtungsschirm")},
    };
    constexpr int PerColumn = 3;
    constexpr int SymbolWidth = 22;
    const int columnWidth[2] = {width * 3 / 10, width * 7 / 10}; // the second column holds the long lines
    const int ascent = QFontMetrics(textFont).ascent();
    for (int i = 0; i < 6; ++i) {
        const int x = left + (i < PerColumn ? 0 : columnWidth[0]);
        const int baseline = top + ascent + (i % PerColumn) * LegendLineHeight;
        painter.setFont(symbolFont);
        painter.drawText(QPoint(x, baseline), QString::fromUtf8(entries[i].first));
        painter.setFont(textFont);
        painter.drawText(QPoint(x + SymbolWidth, baseline), Tr(entries[i].second));
    }
    return top + PerColumn * LegendLineHeight;
}

// The framed box: the intensity formula, u and v beneath it, then the meaning of the symbols.
int DrawFormulaBox(QPainter& painter, int top) {
    const MathFonts m;
    const BoxPtr intensity = IntensityFormula(m);
    const BoxPtr u = PhaseFormula(m, "u", "g");
    const BoxPtr v = PhaseFormula(m, "v", "b");
    const QFont conjunction = PageFont(SerifFamily, BodyPixelSize);
    const QString with = Tr(QT_TRANSLATE_NOOP("InfoPage", "mit"));
    const QString andWord = Tr(QT_TRANSLATE_NOOP("InfoPage", "und"));
    const QFontMetricsF cm(conjunction);

    const int left = InfoPage::Margin;
    const int width = InfoPage::Width - 2 * InfoPage::Margin;
    double y = top + BoxPadding + intensity->ascent;
    intensity->draw(painter, {left + (width - intensity->width) / 2, y});
    y += intensity->descent + GapFormulaToPhases;

    // "mit u = …   und   v = …", centred as one line.
    const double phaseAscent = std::max(u->ascent, v->ascent);
    const double lineWidth = cm.horizontalAdvance(with) + PhraseGap + u->width + PhraseGap +
                             cm.horizontalAdvance(andWord) + PhraseGap + v->width;
    y += phaseAscent;
    double x = left + (width - lineWidth) / 2;
    painter.setFont(conjunction);
    painter.drawText(QPointF(x, y), with);
    x += cm.horizontalAdvance(with) + PhraseGap;
    u->draw(painter, {x, y});
    x += u->width + PhraseGap;
    painter.setFont(conjunction);
    painter.drawText(QPointF(x, y), andWord);
    x += cm.horizontalAdvance(andWord) + PhraseGap;
    v->draw(painter, {x, y});
    y += std::max(u->descent, v->descent) + GapFormulaToLegend;

    const int legendBottom = DrawLegend(painter, left + BoxPadding + LegendIndent, int(std::ceil(y)),
                                        width - 2 * BoxPadding - LegendIndent);
    const int bottom = legendBottom + LegendBottomPadding;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(left, top, width - 1, bottom - top);
    return bottom + 1;
}

// One lamp: its name, then a framed two-column table of its lines.
void DrawLampTable(QPainter& painter, const LineTable& lamps, int lamp, int left, int top, int width) {
    const QChar separator =
        QCoreApplication::translate("InfoPage", ",", "decimal separator of the wavelengths in the tables")
            .at(0);
    const QFont titleFont = PageFont(SansFamily, TableTitlePixelSize, true);
    const QFont headFont = PageFont(SansFamily, TablePixelSize, true);
    const QFont cellFont = PageFont(SansFamily, TablePixelSize);
    constexpr int CellPadding = 8;
    const int splitX = left + width * 11 / 20; // wavelength column a little wider than the word column

    painter.setFont(titleFont);
    painter.drawText(QPoint(left, top + QFontMetrics(titleFont).ascent()),
                     QCoreApplication::translate("LampName", LampName(lamp)));

    const int gridTop = top + TableTitleHeight;
    const int lines = lamps.lineCount(lamp);
    const int gridBottom = gridTop + (lines + 1) * TableRowHeight + TableHeadRuleGap + 1;
    const auto rowText = [&](int row, const QFont& font, const QString& first, const QString& second,
                             Qt::Alignment firstAlignment) {
        // Rows below the heads start past the rule; the heads themselves one pixel below the frame.
        const int shift = row > 0 ? TableHeadRuleGap + 1 : 1;
        const QRect rowRect(left, gridTop + row * TableRowHeight + shift, width, TableRowHeight);
        painter.setFont(font);
        painter.drawText(QRect(rowRect.left() + CellPadding, rowRect.top(), splitX - left - 2 * CellPadding,
                               TableRowHeight),
                         firstAlignment | Qt::AlignVCenter, first);
        painter.drawText(QRect(splitX + CellPadding, rowRect.top(), left + width - splitX - 2 * CellPadding,
                               TableRowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, second);
    };
    rowText(0, headFont, Tr(QT_TRANSLATE_NOOP("InfoPage", "Wellenlänge (nm)")),
            Tr(QT_TRANSLATE_NOOP("InfoPage", "Intensität")), Qt::AlignHCenter);
    for (int j = 1; j <= lines; ++j) {
        const TSpectralLine& line = lamps.at(lamp, j);
        // Every wavelength has three digits before the comma and the digits are tabular, so centred
        // numbers keep their commas under each other.
        rowText(j, cellFont, FormatNanometres(line.Wavelength, separator), StrengthWord(line.Weight),
                Qt::AlignHCenter);
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(left, gridTop, width - 1, gridBottom - gridTop);
    const int headRuleY = gridTop + TableRowHeight + TableHeadRuleGap;
    painter.drawLine(left, headRuleY, left + width - 1, headRuleY);
    painter.drawLine(splitX, gridTop, splitX, gridBottom);
}

int LampTableHeight(const LineTable& lamps, int lamp) {
    return TableTitleHeight + (lamps.lineCount(lamp) + 1) * TableRowHeight + TableHeadRuleGap + 2;
}

} // namespace

QString StrengthWord(double weight) {
    if (weight >= StrongFrom)
        return Tr(QT_TRANSLATE_NOOP("InfoPage", "stark"));
    if (weight >= MediumFrom)
        return Tr(QT_TRANSLATE_NOOP("InfoPage", "mittel"));
    if (weight >= WeakFrom)
        return Tr(QT_TRANSLATE_NOOP("InfoPage", "schwach"));
    return Tr(QT_TRANSLATE_NOOP("InfoPage", "sehr schwach"));
}

QString FormatNanometres(double metres, QChar separator) {
    return QString::number(metres * 1e9, 'f', 2).replace(QLatin1Char('.'), separator);
}

void LoadPageFonts() {
    for (const char* file : FontFiles) {
        const QString path = QString::fromLatin1(FontDirectory) + QString::fromLatin1(file);
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw std::runtime_error("Schrift fehlt: " + path.toStdString() + " (Paket fonts-liberation)");
    }
}

QImage RenderInfoPage(const LineTable& lamps) {
    QImage page(InfoPage::Width, InfoPage::Height, QImage::Format_RGB32);
    page.fill(InfoPage::Background);
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    // 1. Title over a thin rule.
    const QFont titleFont = PageFont(SansFamily, InfoPage::TitlePixelSize, true);
    const QString title =
        Tr(QT_TRANSLATE_NOOP("InfoPage", "Beugung und Interferenz am Doppelspalt und am Gitter"));
    painter.setFont(titleFont);
    const double titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    painter.drawText(QPointF((InfoPage::Width - titleWidth) / 2, InfoPage::TitleBaseline), title);
    painter.fillRect(InfoPage::Margin, InfoPage::RuleY, InfoPage::Width - 2 * InfoPage::Margin, 1, Qt::black);

    // 2. Introduction.
    int y = DrawParagraph(
        painter, InfoPage::RuleY + GapAfterRule,
        Tr(QT_TRANSLATE_NOOP("InfoPage",
                             "Das Programm berechnet die Intensitätsverteilung des Lichts in einiger "
                             "Entfernung hinter einem Mehrfachspalt (Gitter aus N gleichen Spalten) "
                             "mit den folgenden Formeln:")));

    // 3. The formula box.
    y = DrawFormulaBox(painter, y + GapAroundBox);

    // 4. Curves, screen, white light, lamps and the literature reference.
    y = DrawParagraph(
        painter, y + GapAroundBox,
        Tr(QT_TRANSLATE_NOOP(
            "InfoPage",
            "Die berechneten Intensitäten werden als Kurven gezeichnet; darunter wird die "
            "Interferenz\u00AD" // lupdate reads \u with more than four digits
            "figur "
            "auf dem Beobachtungs\u00ADschirm dargestellt. Bei weißem Licht werden die "
            "Intensitäts\u00ADkurven für "
            "Blau (390 nm) und Rot (740 nm) gezeichnet; sie begrenzen das kontinuierliche Spektrum, das für "
            "den "
            "ganzen Schirm berechnet und angezeigt wird. Den Linienspektren der Spektral\u00ADlampen liegen "
            "die "
            "folgenden Tabellen zugrunde (Literatur: W. M. Haynes (Hrsg.), CRC Handbook of Chemistry and "
            "Physics, 97. Aufl., CRC Press, Boca Raton 2016, „Line Spectra of the Elements“).")));

    // 5. The six lamp tables, three to a row, in lamp order.
    const int tableWidth =
        (InfoPage::Width - 2 * InfoPage::Margin - (TableColumns - 1) * TableGap) / TableColumns;
    y += GapBeforeTables;
    for (int first = 1; first <= LampCount; first += TableColumns) {
        int rowHeight = 0;
        for (int k = first; k < first + TableColumns && k <= LampCount; ++k) {
            const int column = k - first;
            DrawLampTable(painter, lamps, k, InfoPage::Margin + column * (tableWidth + TableGap), y,
                          tableWidth);
            rowHeight = std::max(rowHeight, LampTableHeight(lamps, k));
        }
        y += rowHeight + GapBetweenTableRows;
    }
    painter.end();

    const int bottom = y - GapBetweenTableRows;
    if (bottom > InfoPage::Height - InfoPage::Margin / 2)
        throw std::runtime_error("Der Inhalt passt nicht auf die Seite (" + std::to_string(bottom) + " von " +
                                 std::to_string(InfoPage::Height) + " Pixeln)");
    return page;
}
