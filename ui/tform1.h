#pragma once

#include "curve_calls.h"
#include "light_source.h"
#include "line_table.h"
#include "maxima_table.h"
#include "plot_bitmap.h"
#include "screen_colors.h"
#include "scroll_bar.h"
#include "simulation_state.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class Panel;
class PlotArea;
class Shape;
class StripArea;

// The main window. It owns the single instances every computation works on (the simulation
// state, the maxima table, the lamp table, the strip colours and the plot picture) and wires
// the controls to the curve renderers and strip routines.
//
// The rule behind the handlers: the curve follows every parameter change at once; the strip,
// which stops matching as soon as a parameter changes, is cleared then and painted again
// only when the change is complete, and for white light, whose strip takes long to compute,
// only when asked for.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // systemLocale supplies the user's regional settings; it is asked again whenever the
    // system announces that they changed.
    explicit TForm1(std::function<QLocale()> systemLocale = [] { return QLocale::system(); });
    ~TForm1() override;

    // --- controls, named as in the window definition ---
    Panel* Panel1 = nullptr;
    PlotArea* PaintBox1 = nullptr;
    QWidget* Image1 = nullptr;
    Panel* Panel4 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label21 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr;

    Panel* Panel2 = nullptr;
    StripArea* PaintBox2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;

    Panel* Panel3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
           *Label20 = nullptr;
    ScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    Panel* Panel5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Ende = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                 *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QGroupBox* GroupBox1 = nullptr;

    Panel* Panel6 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Label23 = nullptr;

    // --- the single instances ---
    SimulationState State;
    MaximaTable Maxima{};
    LineTable Lines;
    ScreenColors Colors{};
    std::unique_ptr<PlotBitmap> Plot;

    // The selected light source, read from the radio buttons in the order monochromatic,
    // white, lamps 1…6.
    LightSource SelectedSource() const;
    const QLocale& locale() const { return locale_; }

    // --- shared routines ---
    // Takes g, b, λ and N from the scroll bars; with clearStrip the strip is cleared at once.
    void ReadParameters(bool clearStrip = true);
    void UpdateReadouts();
    void PresentPlot();
    // The renderer of the selected source after a fresh parameter read.
    void RedrawCurve();
    // Computes what the selected source's strip still lacks, clears the strip and paints it.
    void ShowPattern();
    bool activationDone() const { return activated_; }
    // The shortest time between two repaints of the progress bar (one screen frame): a fast
    // computation is not held up by painting. Zero repaints at every visible advance.
    void setProgressRepaintInterval(int milliseconds) { progressRepaintInterval_ = milliseconds; }

    // --- info page and export ---
    // The plot and the strip as they are shown, with the controls lying over them, in one
    // 1000 × 520 picture on white.
    QImage ExportPicture();
    // Puts the picture on the clipboard and checks that the clipboard holds a picture
    // afterwards; if not, the user is told and false returned.
    bool CopyToClipboard(const QImage& picture);

    // Seams to the world outside the window, replaced by the tests: a message to the user (a
    // warning box that waits for "OK"), the JFIF stream of the info picture (read once, at the
    // first showing of the page) and the hand-over of a picture to the system clipboard.
    std::function<void(const QString&)> ShowMessage;
    std::function<QByteArray()> InfoPictureBytes;
    std::function<void(const QImage&)> SetClipboardImage;

  public slots:
    void FormActivate();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar1Scroll(ScrollBar::ScrollCode code);
    void ScrollBar2Scroll(ScrollBar::ScrollCode code);
    void ScrollBar3Scroll(ScrollBar::ScrollCode code);
    void ScrollBar4Scroll(ScrollBar::ScrollCode code);
    void RadioButton1Click();
    void RadioButton2Click();
    void LampButtonClick(int lamp);
    void CheckBox1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void EndeClick();

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void FormCreate();
    void BuildControls();
    void ConnectHandlers();
    void SelectedSourceTakesTab();
    void SetTabOrder();

    void Image1MouseMove(int x, int y);
    void PaintBox2MouseMove(int x);
    void FormMouseMove();

    CurveCalls Calls();
    void DrawMonochromaticCurve(CurveVariant variant = CurveVariant::Full);
    void DrawWhiteCurves(CurveVariant variant = CurveVariant::Full);
    void DrawLampCurves(int lamp);
    void ComputeWhitePattern();
    void ComputeLampPattern(int lamp);
    void PaintStrip();
    void HideLeavingNoFocus(QWidget* w);
    void SetProgress(int position);
    void LoadInfoPicture();
    void ApplyAccessibleNames();
    // The screen-reader descriptions of the plot and the strip, after anything they depend on
    // changed: a curve presented, the strip cleared or painted, "Spektrum berechnen" shown or
    // hidden, the locale.
    void UpdateAccessibleTexts();

    std::function<QLocale()> systemLocale_;
    QLocale locale_;
    bool activated_ = false;
    bool progressShown_ = false; // the bar has been painted since it was last shown
    int progressRepaintInterval_ = 16;
    QElapsedTimer progressPainted_; // since the last repaint of the bar
    bool infoPictureRead_ = false;
};
