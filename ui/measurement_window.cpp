/*
 * A tool window with the table of measurements, its summaries, a fit plot and a field for the
 * second wavelength. It keeps no measurements of its own: showTable and showSecondWavelength bring
 * the widgets to the state they are given, while the buttons, the Delete key and the spin box only
 * report through rowDeleted, cleared, revealed and secondWavelengthSet. What the user deletes here
 * therefore leaves the table only with the next showTable.
 */
#include "ui/measurement_window.h"

#include "session/commands.h"
#include "session/parameters.h"
#include "ui/figure_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Looks the text up in the "Commands" context, where the command's row has its translation; tr()
// would search under this class's own context instead.
QString CommandText(Command command) {
    return QCoreApplication::translate("Commands", CommandRowOf(command).text);
}
} // namespace

MeasurementWindow::MeasurementWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("Messprotokoll"));
    setWindowTitle(tr("Messprotokoll"));
    // It opens beside the plot without taking the focus from it: measuring goes on by keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("MeasurementTable"));
    table_->setAccessibleName(tr("Messprotokoll"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("MeasurementSummary"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Strong focus makes the label reachable by Tab as well as by click, so its text can be
    // selected without a mouse.
    summary_->setFocusPolicy(Qt::StrongFocus);
    fitSummary_ = new QLabel(this);
    fitSummary_->setObjectName(QStringLiteral("FitSummary"));
    fitSummary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    fitSummary_->setFocusPolicy(Qt::StrongFocus);
    fitSummary_->hide();
    fitPlot_ = new FigureView(this);
    fitPlot_->setObjectName(QStringLiteral("FitPlot"));
    revelation_ = new QLabel(this);
    revelation_->setObjectName(QStringLiteral("LampRevelation"));
    revelation_->setWordWrap(true);
    revelation_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    revelation_->setFocusPolicy(Qt::StrongFocus);
    revelation_->hide();
    delete_ = new QPushButton(tr("Zeile löschen"), this);
    clear_ = new QPushButton(tr("Alle löschen"), this);
    reveal_ = new QPushButton(CommandText(Command::Reveal), this);
    reveal_->setObjectName(QStringLiteral("RevealButton"));
    reveal_->hide();
    connect(delete_, &QPushButton::clicked, this, &MeasurementWindow::deleteSelectedRow);
    // The callback is tested at the click and not here, so the owner may set it after
    // construction; while it is unset the button does nothing.
    connect(clear_, &QPushButton::clicked, this, [this] {
        if (cleared)
            cleared();
    });
    connect(reveal_, &QPushButton::clicked, this, [this] {
        if (revealed)
            revealed();
    });
    // λ₂ in whole nanometres of the wavelength bar's range; one below it reads "aus" (none).
    const ScrollScale& range = RoleOf(Parameter::Wavelength).scale;
    second_ = new QSpinBox(this);
    second_->setObjectName(QStringLiteral("SecondWavelength"));
    second_->setRange(range.minimum - 1, range.maximum);
    // The special text replaces number and suffix at the minimum. With a range of 380 to 780 the
    // box would run from 379, and 379 would read "aus".
    second_->setSpecialValueText(tr("aus"));
    second_->setSuffix(QStringLiteral(" nm"));
    second_->setValue(second_->minimum());
    // Named as the command that switches λ₂ from the plot's menu.
    const QString secondName = CommandText(Command::SecondWavelength) + QStringLiteral(" λ₂");
    auto* secondLabel = new QLabel(secondName + QLatin1Char(':'), this);
    secondLabel->setBuddy(second_);
    second_->setAccessibleName(secondName);
    // Connected after the first setValue, so building the window reports no change. The minimum
    // stands for "none" and is passed on as nullopt, never as a wavelength.
    connect(second_, &QSpinBox::valueChanged, this, [this](int value) {
        if (secondWavelengthSet)
            secondWavelengthSet(value == second_->minimum() ? std::nullopt : std::optional<int>(value));
    });
    auto* second = new QHBoxLayout;
    second->addWidget(secondLabel);
    second->addWidget(second_);
    second->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addWidget(clear_);
    buttons->addStretch();
    buttons->addWidget(reveal_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(summary_);
    layout->addWidget(fitSummary_);
    // With an alignment set, the layout gives the plot its preferred width instead of stretching
    // it across the window.
    layout->addWidget(fitPlot_, 0, Qt::AlignLeft);
    layout->addWidget(revelation_);
    layout->addLayout(second);
    layout->addLayout(buttons);
    resize(560, 300);
}

// Compares each text with what is shown and writes only the differences, so repeated calls with
// the same table leave the items alone. Every row of cells must have at least as many entries as
// there are headings, since the loops index by the heading count.
void MeasurementWindow::showTable(const MeasurementTable& table, bool lampHidden,
                                  const std::optional<Revelation>& revelation) {
    const int columns = static_cast<int>(table.headings.size());
    if (table_->columnCount() != columns)
        table_->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        const QString heading = QString::fromStdString(table.headings[static_cast<std::size_t>(c)]);
        if (!table_->horizontalHeaderItem(c) || table_->horizontalHeaderItem(c)->text() != heading)
            table_->setHorizontalHeaderItem(c, new QTableWidgetItem(heading));
    }
    const int rows = static_cast<int>(table.cells.size());
    if (table_->rowCount() != rows)
        table_->setRowCount(rows);
    // Rows are matched by position. If the second of four rows is gone from the table, the last
    // widget row has just been dropped, and the second and third take over the texts of the old
    // third and fourth.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QString text =
                QString::fromStdString(table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            if (item->text() != text)
                item->setText(text);
        }
    const QString summary = QString::fromStdString(table.summary);
    if (summary_->text() != summary) {
        summary_->setText(summary);
        summary_->setAccessibleName(summary);
    }
    const QString fit = QString::fromStdString(table.fitText);
    if (fitSummary_->text() != fit) {
        fitSummary_->setText(fit);
        fitSummary_->setAccessibleName(fit);
    }
    fitSummary_->setVisible(!fit.isEmpty());
    // The plot takes its room from the window, not from the table's rows: the window grows by it
    // when it appears and gives it back when it goes.
    const bool plotted = !fitPlot_->isHidden();
    // isHidden() is asked, not isVisible(), because it tells the plot's own state even while this
    // window is not on screen.
    fitPlot_->showFigure(table.fit);
    if (plotted != !fitPlot_->isHidden()) {
        // The spacing counts too, as the layout adds one gap with the plot: at 200 px and a
        // spacing of 6 a window 300 px high grows to 506 and later shrinks by the same 206.
        const int room = fitPlot_->height() + layout()->spacing();
        resize(width(), height() + (plotted ? -room : room));
    }
    reveal_->setVisible(lampHidden);
    QString told;
    if (revelation) {
        QStringList lines;
        for (const std::string& line : revelation->told)
            lines << QString::fromStdString(line);
        told = lines.join(QLatin1Char('\n'));
    }
    if (revelation_->text() != told) {
        revelation_->setText(told);
        revelation_->setAccessibleName(told);
    }
    // Visibility follows the revelation itself and not its text; without one, the text has been
    // emptied above and the label goes.
    revelation_->setVisible(revelation.has_value());
}

void MeasurementWindow::deleteSelectedRow() {
    // currentRow() is -1 when no cell is current, as in an empty table. The index counts the rows
    // as showTable last filled them, which holds because the table is not sortable.
    const int row = table_->currentRow();
    if (row >= 0 && rowDeleted)
        rowDeleted(row);
}

void MeasurementWindow::keyPressEvent(QKeyEvent* event) {
    // Keys arrive here when the focused child leaves them unhandled. Delete then does the same as
    // the button and ends here; other keys go on to QWidget.
    if (event->key() == Qt::Key_Delete) {
        deleteSelectedRow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MeasurementWindow::showSecondWavelength(std::optional<int> nanometres, bool monochromatic) {
    // Without the blocker setValue would emit valueChanged and report the session's own value back
    // through secondWavelengthSet as if the user had chosen it.
    const QSignalBlocker quiet(second_);
    second_->setValue(nanometres.value_or(second_->minimum()));
    second_->setEnabled(monochromatic);
}
