#pragma once

#include "session/session.h"
#include "session/setting.h"
#include "ui/figure_window.h"
#include "ui/progress_bar.h"
#include "ui/scroll_bar.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QLocale>
#include <QWidget>
#include <array>
#include <cstdint>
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
class Notice;
class InfoText;
class PlotArea;
class DrawingOverlay;
class MeasurementWindow;
class Shape;
class StripArea;

// The main window, a view of one simulation session. It builds the controls at their fixed
// places, turns Qt's signals into the session's events, and shows what the session holds:
// the plot picture, the strip, which controls are visible, the readouts and the descriptions
// for screen readers. What only a desktop window has stays here: geometry, fonts, the keyboard
// focus, the clipboard, the info picture's decoding, and painting.
class TForm1 : public QWidget, private SessionObserver {
    Q_OBJECT
  public:
    // systemLocale supplies the user's regional settings; it is asked again whenever the
    // system announces that they changed.
    explicit TForm1(std::function<QLocale()> systemLocale = [] { return QLocale::system(); });
    ~TForm1() override;

    // --- controls, named as in the window definition ---
    Panel* Panel1 = nullptr;       // the plot panel
    PlotArea* PaintBox1 = nullptr; // the plot area: the intensity curves I(θ)
    QWidget* Image1 = nullptr;     // over the plot area, takes the pointer for the readouts
    Panel* Panel4 = nullptr;       // the summary box at the plot's top right
    QLabel* Label8 = nullptr;      // summary: number of slits ("2 Spalte")
    QLabel* Label9 = nullptr;      // summary: "g = 7,0"
    QLabel* Label10 = nullptr;     // summary: "b = 1,0"
    QLabel* Label11 = nullptr;     // summary: what follows λ ("= 633  nm", ": weiß", ": Linien")
    QLabel *Label12 = nullptr, *Label14 = nullptr; // summary: the µ of the two µm units
    QLabel *Label13 = nullptr, *Label15 = nullptr; // summary: the m of the two µm units
    QLabel* Label16 = nullptr;                     // summary: λ
    QLabel* Label21 = nullptr;                     // summary: the source ("monochrom.", a lamp's name)
    QLineEdit* Edit5 = nullptr;                    // pointer readout: angle in degrees
    QLineEdit* Edit6 = nullptr;                    // pointer readout: relative intensity

    Panel* Panel2 = nullptr;             // the observation-screen panel
    StripArea* PaintBox2 = nullptr;      // the strip: the pattern on the screen
    ProgressBar* ProgressBar1 = nullptr; // progress of the white-light strip
    QPushButton* Button1 = nullptr;      // "Spektrum berechnen": the white-light strip on request

    Panel* Panel3 = nullptr;                       // the control panel
    QLabel* Label1 = nullptr;                      // "Gitterkonstante g"
    QLabel *Label5 = nullptr, *Label6 = nullptr;   // "( µ" "m )" of g
    QLabel* Label2 = nullptr;                      // "Spaltbreite b"
    QLabel *Label17 = nullptr, *Label18 = nullptr; // "( µ" "m )" of b
    QLabel* Label4 = nullptr;                      // "Anzahl der Spalte"
    QLabel* Label3 = nullptr;                      // "Wellenlänge"
    QLabel *Label19 = nullptr, *Label20 = nullptr; // "λ" "( nm )"
    QLabel* Label7 = nullptr;                      // "Lichtquelle", the heading of the sources
    ScrollBar* ScrollBar1 = nullptr;               // grating constant g
    ScrollBar* ScrollBar2 = nullptr;               // slit width b
    ScrollBar* ScrollBar3 = nullptr;               // wavelength λ (monochromatic light only)
    ScrollBar* ScrollBar4 = nullptr;               // number of slits N
    QLineEdit* Edit1 = nullptr;                    // g in µm
    QLineEdit* Edit2 = nullptr;                    // b in µm
    QLineEdit* Edit3 = nullptr;                    // λ in nm
    QLineEdit* Edit4 = nullptr;                    // N
    Shape* Shape1 = nullptr;                       // swatch of the wavelength's colour
    Shape *Shape2 = nullptr, *Shape3 = nullptr;    // the white rules between the groups
    Panel* Panel5 = nullptr;                       // covers the wavelength controls for white light and lamps
    QCheckBox* CheckBox1 = nullptr;                // "Einzelspalt-Kurve": the single-slit curve over the plot
    QPushButton* Button2 = nullptr;                // "neu zeichnen": the full redraw
    QPushButton* Button3 = nullptr;                // "Bilder --> Zwischenablage": the export
    QPushButton* Button4 = nullptr;                // "Info": opens the info page
    QPushButton* Ende = nullptr;                   // "Ende": closes the program
    QRadioButton* RadioButton1 = nullptr;          // monochromatic light
    QRadioButton* RadioButton2 = nullptr;          // white light
    QRadioButton* RadioButton5 = nullptr;          // lamp 1, hydrogen
    QRadioButton* RadioButton4 = nullptr;          // lamp 2, helium
    QRadioButton* RadioButton3 = nullptr;          // lamp 3, mercury
    QRadioButton* RadioButton6 = nullptr;          // lamp 4, cadmium
    QRadioButton* RadioButton7 = nullptr;          // lamp 5, lithium
    QRadioButton* RadioButton8 = nullptr;          // lamp 6, sodium
    QGroupBox* GroupBox1 = nullptr;                // "Spektralröhren", the frame behind the lamp buttons

    Panel* Panel6 = nullptr;           // the info page, over everything else while shown
    QScrollArea* ScrollBox1 = nullptr; // its scrolling box
    QLabel* Image2 = nullptr;          // the info picture
    QPushButton* Button5 = nullptr;    // "Zurück": closes the page with a full redraw
    QLabel* Label23 = nullptr;         // "Lehrprogramm Gitterbeugung"
    InfoText* InfoText1 = nullptr;     // the page as lines of text, for a screen reader

    Notice* Notice1 = nullptr; // short spoken notices ("Spektrum berechnet")

    // --- the controls by role ---
    ScrollBar* bar(Parameter p) const;
    // The radio button of a source.
    QRadioButton* sourceButton(LightSource s) const;

    // The session the window shows: the single instances and the handler rules.
    const Session& session() const { return session_; }
    LightSource selectedSource() const { return session_.controls().source; }
    const QLocale& locale() const { return locale_; }
    bool activationDone() const { return session_.activationDone(); }
    // The shortest time between two repaints of the progress bar (one screen frame): a fast
    // computation is not held up by painting. Zero repaints at every visible advance.
    void setProgressRepaintInterval(int milliseconds) { progressRepaintInterval_ = milliseconds; }

    // --- info page and export ---
    // The plot and the strip as they are shown, with the controls lying over them, in one
    // 1000 × 520 picture on white.
    QImage exportPicture();
    // Puts the picture on the clipboard and checks that the clipboard holds a picture
    // afterwards; if not, the user is told and false returned.
    bool copyToClipboard(const QImage& picture);

    // A command of the plot's menu or its key (session/commands.h, ui/command_menu.cpp): the
    // session's part, then what the session hands back to the window, and what a reader hears.
    void commandChosen(Command command);
    // The plot's menu at a point of the screen, built from the commands' table.
    void showCommandMenu(QPoint at);
    // A command's text in the user's language and its key as the window binds it.
    static QString commandText(Command command);
    static QKeySequence commandKey(Command command);
    // Every command that has a key, with it, one a line (Command::Keys).
    QString keyList() const;

    // Saves the export picture as PNG under a name the user picks (Command::SavePicture); the
    // dialog opens in the folder used last. A failed write is reported and leaves no file under
    // the name.
    void savePicture();
    // A picture under a name the user picks, proposed after the panel it shows ("" the window's).
    void savePicture(const QImage& picture, const QString& panel);
    // The order marks over the plot (Command::Orders).
    bool ordersShown() const { return session_.controls().orders; }
    // Measuring (Command::Measuring): a click, tap or Enter on the plot records the nearest
    // principal maximum; the marks show over the plot and the table in "Messprotokoll".
    bool measuring() const { return session_.lab().measuring.on(); }
    MeasurementWindow* measurementWindow() const { return measurementWindow_; }
    // The setting to start from: after the first activation the window sets the bars in their
    // order, then selects the source, then ticks the box, as a user would.
    void setStartSetting(const Setting& preset) { startSetting_ = preset; }
    // The page's address a link starts with (--page-address). The window's links carry no
    // language: the page opened from them follows each pupil's browser.
    void setPageAddress(const std::string& address) { session_.pageAddressChanged(address, false); }

    // --- comparing and taking the data away (ui/tform1_lab.cpp) ---
    // The drawn curves as a table, under a name the user picks (Command::SaveData).
    void saveData();
    // The CSV as Command::SaveData and --csv write it, UTF-8.
    QByteArray dataCsv() const;
    // The layers over the plot and the strip with what the session draws there (Session::overlay).
    const DrawingOverlay* plotOverlay() const { return plotOverlay_; }
    const DrawingOverlay* stripOverlay() const { return stripOverlay_; }
    // The window of an open panel (Session::figures), or nullptr.
    FigureWindow* figureWindow(FigureKind kind) const { return figureWindows_->window(kind); }
    // The file name chosen in the CSV's save dialog (empty if the user cancels).
    std::function<QString(const QString& proposed)> AskCsvFileName;

    // Seams to the world outside the window, replaced by the tests: a message to the user (a
    // warning box that waits for "OK"), the JFIF stream of the info picture (read once, at the
    // first showing of the page), the hand-over of a picture to the system clipboard, and the
    // file name chosen in the save dialog (empty if the user cancels) for a proposed one.
    std::function<void(const QString&)> ShowMessage;
    std::function<QByteArray()> InfoPictureBytes;
    std::function<void(const QImage&)> SetClipboardImage;
    std::function<QString(const QString& proposed)> AskSaveFileName;
    // The hand-over of a text to the system clipboard (the setting's link), and the list of
    // keys shown to the user (a message box that waits for "OK").
    std::function<void(const QString&)> SetClipboardText;
    std::function<void(const QString& title, const QString& list)> ShowKeyList;
    // The hand-over of the session's sound to the audio output (SoundPlayer); false when
    // nothing could be played. An empty sound stops the one playing.
    std::function<bool(const std::vector<float>& samples)> PlaySamples;

  public slots:
    void FormActivate();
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
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void FormCreate();
    void buildControls();
    void connectHandlers();
    void selectedSourceTakesTab();
    void buildTabOrder();
    void applyAccessibleNames();
    void loadInfoPicture();
    void hideLeavingNoFocus(QWidget* w);
    void showCovered(bool wavelengthCovered, bool pageShown);
    void coverFocus(QWidget* w, bool covered);
    void setReadout(QLineEdit* edit, const QString& text);
    // Keyboard reading on the focused plot (PaintBox1) or strip (PaintBox2); true if the key was one.
    bool readingKeyPressed(QWidget* area, const QKeyEvent* key);
    void readingFocusChanged(QWidget* area, bool focused);
    void buildTeachingAids();
    // Both layers as the session draws them, after every event that may change them.
    void showOverlay();
    void buildCommands();
    // Plays the session's sound if it is new since the last played; false where it could not.
    bool playSound();
    int playedSound_ = 0;
    void buildLab();
    // The overlay and the projector's look after every event.
    void showLab();
    void showProjector();
    void buildMeasuring();
    // The measurement marks, the table and the sources as the session holds them.
    void showMeasurements();
    void measureAt(int x);
    void uncheckSources();

    // Shows what the session holds: visibility, readouts, swatch, descriptions. Runs after
    // every event and at every point where the session asks for something at once.
    void showSession();
    void showVisibility();
    // The bars, the source and the tick as the session holds them (after a preset).
    void showControls();
    void showReadouts();
    void showAccessibleTexts();
    std::string decimalSeparator() const;

    // SessionObserver
    void plotPresented() override;
    void stripChanged() override;
    void progressShown(bool visible) override;
    void progressAdvanced(int position) override;
    void pendingEventsDue() override;
    void startupFocusDue() override;

    std::function<QLocale()> systemLocale_;
    QLocale locale_;
    Session session_;
    std::array<int, ChangingControls.size()>
        shownWrites_{};          // the session's show and hide steps carried out so far
    int readoutsShown_ = -1;     // generation of the readouts last put into the controls
    bool progressShown_ = false; // the bar has been painted since it was last shown
    int progressRepaintInterval_ = 16;
    QElapsedTimer progressPainted_; // since the last repaint of the bar
    bool infoPictureRead_ = false;
    DrawingOverlay* plotOverlay_ = nullptr;          // marks, comparing curves, resolving power over the plot
    DrawingOverlay* stripOverlay_ = nullptr;         // the projector's border over the strip
    MeasurementWindow* measurementWindow_ = nullptr; // "Messprotokoll"
    std::unique_ptr<FigureWindows> figureWindows_;   // the session's panels beside the window
    QString saveFolder_;                             // where the save dialog opens
    Setting startSetting_;
    bool projectorLook_ = false;                          // the readouts are shown in the projector's size
    QHash<QWidget*, std::pair<QFont, QRect>> normalLook_; // fonts and places outside the projector
    bool offerAnnounced_ = false;                   // "Spektrum berechnen" announced since the last strip
    QHash<QWidget*, Qt::FocusPolicy> coveredFocus_; // focus policies of the covered controls
};
