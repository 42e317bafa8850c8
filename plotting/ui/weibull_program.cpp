#include "plotting/ui/weibull_program.h"

#include "common/ui/qt_font_metrics.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/paper_axes.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/settings_window.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/operation_dialogs.h"

namespace zavi {

const PlotProgramDescription& weibullPlotDescription() {
    static const PlotProgramDescription description{
        "ZAVI0801",
        "【ワイブル確率プロット　パラメータ一覧】",
        "◇◇◇ ワイブル確率プロット ◇◇◇",
        "*【F. 8】 --- 信頼性データ図表",
        "*【F. 9】 --- ワイブル確率プロット",
        "信頼性データ図表(&S)",
        "確率紙プロット(&G)",
        AnalysisSettings::weibullDefaults(),
        CountWidth::Bits16,
        kChapterMenuMaximumDsize,
    };
    return description;
}

WeibullProgram::WeibullProgram(EditorServices services, const PlotProgramDescription& description,
                               QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      description_(description),
      settings_(description.defaults),
      workbench_(readDsize(services_.settings, description.dsizeLimit)),
      surface_(kChartDeviceWidth, kChartDeviceHeight, qtFontMetrics()) {
    workbench_.data.countWidth = description_.countWidth;
    workbench_.title = settings_.title;
    applyToDataSet(settings_, workbench_.data);
    setChartScale(surface_);

    settingsWindow_ = std::make_unique<SettingsWindow>(description_, settings_, services_.messages);
    connect(settingsWindow_.get(), &SettingsWindow::confirmed, this,
            &WeibullProgram::settingsConfirmed);
    connect(settingsWindow_.get(), &SettingsWindow::closedByUser, this, [this] {
        if (endFlag_) {
            end();
        }
    });

    DataEditorTexts texts;
    texts.caption = caption();
    texts.banner = toQString(description_.editorBanner);
    texts.functionKey8 = toQString(description_.functionKey8);
    texts.functionKey9 = toQString(description_.functionKey9);
    texts.runMenu8 = toQString(description_.runMenu8);
    texts.runMenu9 = toQString(description_.runMenu9);
    editor_ = std::make_unique<DataEditorWindow>(services_, texts, workbench_, *this);
}

WeibullProgram::~WeibullProgram() {
    if (chartWindow_) {
        QObject::disconnect(chartWindow_, nullptr, this, nullptr);
        delete chartWindow_;
    }
}

WeibullChartWindow* WeibullProgram::chartWindow() const {
    return chartWindow_;
}

QString WeibullProgram::caption() const {
    return toQString(description_.caption);
}

void WeibullProgram::start() {
    // Closing the settings screen without "設定完了" ends the program.
    endFlag_ = true;
    settingsWindow_->showSettings();
}

void WeibullProgram::settingsConfirmed(bool normalizeData) {
    endFlag_ = false;
    applyToDataSet(settings_, workbench_.data);
    workbench_.title = settings_.title;
    if (normalizeData) {
        normalizeForForm(workbench_.data);
    }
    editor_->openEditor();
}

void WeibullProgram::functionKey8(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    openScaleDialog(&editor, caption(), [this](TimeScale scale) {
        if (!ended_) {
            openChart(ChartKind::DataChart, scale == TimeScale::Linear
                                                ? DataChartScale::Linear
                                                : DataChartScale::Logarithmic);
        }
    });
}

void WeibullProgram::functionKey9(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    // The paper needs three records; with fewer the key does nothing.
    if (workbench_.data.size() < kMinimumPlotRecords) {
        return;
    }
    openChart(ChartKind::ProbabilityPaper, chartState_.dataScale);
}

void WeibullProgram::openChart(ChartKind kind, DataChartScale scale) {
    if (chartWindow_) {
        return;
    }
    const auto records = workbench_.data.records();
    chartRecords_.assign(records.begin(), records.end());
    editor_->hide();
    openChartWindow(chartState_, kind, scale);
    chartWindow_ = new WeibullChartWindow(*this);
    connect(chartWindow_, &WeibullChartWindow::closed, this, &WeibullProgram::chartClosed);
    chartWindow_->showChart();
}

void WeibullProgram::restoreChartData() {
    workbench_.data.assign(chartRecords_);
}

void WeibullProgram::chartClosed() {
    chartWindow_ = nullptr;
    if (endFlag_) {
        end();
        return;
    }
    // The data set goes back to the grid's records; the grid itself was never touched.
    restoreChartData();
    editor_->showAgain();
}

void WeibullProgram::editorReturned(DataEditorWindow&) {
    if (ended_) {
        return;
    }
    // A data file loaded in the editor brings its own title.
    settings_.title = workbench_.title;
    endFlag_ = true;
    settingsWindow_->showSettings();
}

void WeibullProgram::editorEnded(DataEditorWindow&) {
    end();
}

void WeibullProgram::end() {
    if (ended_) {
        return;
    }
    endFlag_ = true;
    ended_ = true;
    if (chartWindow_) {
        chartWindow_->close();
    }
    editor_->hide();
    settingsWindow_->hide();
    emit ended();
}

}  // namespace zavi
