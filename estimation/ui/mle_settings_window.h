#pragma once
// The settings screen ZV100100 of the maximum-likelihood program: title, data form, unit and
// censor mark, a light-yellow help panel for the control with the focus, and "設定完了".

#include <QWidget>
#include <map>

#include "common/core/recorded_surface.h"
#include "common/ui/settings_screen_parts.h"
#include "estimation/core/mle_report.h"
#include "plotting/core/analysis_settings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zavi {

class Messages;

class MleSettingsWindow : public QWidget {
    Q_OBJECT
  public:
    // "設定完了" stores into settings; both must outlive the window.
    MleSettingsWindow(MleSettings& settings, Messages& messages, QWidget* parent = nullptr);
    ~MleSettingsWindow() override;

    // Shows the screen with the current settings; the focus goes to the title.
    void showSettings();
    // "設定完了": a data form outside 1..4 is reported ("データ形式エラー") and gets the focus.
    void confirm();

    const RecordedSurface& helpSurface() const { return help_->surface(); }

  signals:
    // The settings were stored; normalizeData: not the first confirmation of the run.
    void confirmed(bool normalizeData);
    // The window was closed without "設定完了".
    void closedByUser();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QLineEdit* textBox(const char* name, const QRect& place);
    void showHelp(SettingsControl which);

    MleSettings& settings_;
    Messages& messages_;
    bool confirmedOnce_ = false;

    QLineEdit* titleBox_;       // Text1
    QLineEdit* dataFormBox_;    // Text8
    QLabel* dataFormCaption_;   // Label15
    QLineEdit* unitBox_;        // Text4
    QLineEdit* censorMarkBox_;  // Text7
    QPushButton* done_;         // Command1 "設定完了"
    // Each control, the help it shows and the control Enter moves to.
    struct Stop {
        SettingsControl help;
        QWidget* next;
    };
    std::map<QObject*, Stop> stops_;
    HelpPanel* help_ = nullptr;
};

}  // namespace zavi
