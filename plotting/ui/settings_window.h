#pragma once
// The settings screen ZV080100 of the probability plots: the analysis settings in text boxes,
// lists and option buttons at fixed places, a light-yellow help panel that explains the control
// with the focus, and "設定完了".

#include <QWidget>
#include <map>

#include "common/core/recorded_surface.h"
#include "common/ui/settings_screen_parts.h"
#include "plotting/core/analysis_settings.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zavi {

class Messages;

struct PaperDescription;

// A section of a program's own under the paper's controls (the temperature levels of an
// accelerated-life analysis): the program places its controls, shows its settings when the screen
// opens, and checks and stores them after the paper's own settings on "設定完了".
class SettingsSection {
  public:
    virtual ~SettingsSection() = default;
    // Places the controls on the window from y = top on; returns the height they take.
    virtual int build(QWidget* window, int top) = 0;
    virtual void showSettings() = 0;
    // Checks and stores the section; false after it showed the refusal and put the focus on its
    // control.
    virtual bool confirm(Messages& messages, QWidget* window) = 0;
    // Where Enter on the paper's last box (the censor mark) goes on.
    virtual QWidget* firstControl() const = 0;
};

class SettingsWindow : public QWidget {
    Q_OBJECT
  public:
    // "設定完了" stores into settings; both must outlive the window.
    // section: the program's own controls under the paper's (not owned; it must outlive the
    // window), or none.
    SettingsWindow(const PaperDescription& paper, AnalysisSettings& settings, Messages& messages,
                   QWidget* parent = nullptr, SettingsSection* section = nullptr);
    ~SettingsWindow() override;

    // Shows the screen with the current settings in its controls; the focus goes to the title.
    void showSettings();

    // "設定完了": the controls are checked and stored in their order; a refused value is
    // reported and gets the focus, and the screen stays.
    void confirm();

    // What the controls hold.
    SettingsForm form() const;

    // The help panel's drawing (for a look from tests).
    const RecordedSurface& helpSurface() const { return help_->surface(); }

  signals:
    // The settings were stored; normalizeData: not the first confirmation of the run, so the
    // data set must be adapted to the (possibly changed) data form.
    void confirmed(bool normalizeData);
    // The window was closed without "設定完了".
    void closedByUser();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QLineEdit* textBox(const char* name, const QRect& place);
    QRadioButton* optionButton(const char* name, const char* caption, QWidget* frame,
                               const QRect& place);
    void watch(QWidget* control, SettingsControl which);
    QWidget* control(SettingsControl which) const;
    void showHelp(SettingsControl which);
    void setGammaAutomatic(bool automatic);
    void focusControl(SettingsControl which);
    void placeWithoutLocation(QWidget* tieFrame, QWidget* weightFrame, QWidget* confidenceCaption,
                              QWidget* censorMarkCaption);

    const PaperDescription& paper_;
    AnalysisSettings& settings_;
    Messages& messages_;
    bool confirmedOnce_ = false;

    // The controls; their names (Text1, Text8, ...) are their objectNames.
    QLineEdit* titleBox_;                   // Text1
    QLineEdit* dataFormBox_;                // Text8
    QLabel* dataFormCaption_;               // Label15
    QLineEdit* xMinBox_;                    // Text3
    QLineEdit* xMaxBox_;                    // Text2
    QLineEdit* unitBox_;                    // Text4
    QListWidget* yRangeList_;               // List1
    QListWidget* labelPositionList_;        // List2
    QRadioButton* gammaAutomatic_;          // Option3(0) "自動計算"
    QRadioButton* gammaManual_;             // Option3(1) "手動設定"
    QLineEdit* gammaBox_;                   // Text5
    QRadioButton* firstChoice_ = nullptr;   // Option4(0), in the paper's own frame (if any)
    QRadioButton* secondChoice_ = nullptr;  // Option4(1)
    QRadioButton* pessimistic_;             // Option1(0) "悲観法"
    QRadioButton* optimistic_;              // Option1(1) "楽観法"
    QRadioButton* noWeighting_;             // Option2(0) "行わない"
    QRadioButton* weighted_;                // Option2(1) "行う"
    QLineEdit* confidenceBox_;              // Text6
    QLineEdit* censorMarkBox_;              // Text7
    QPushButton* done_;

    std::map<QObject*, SettingsControl> controls_;
    HelpPanel* help_ = nullptr;
    SettingsSection* section_ = nullptr;
};

}  // namespace zavi
