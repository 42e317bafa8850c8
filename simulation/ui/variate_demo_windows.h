#pragma once
// ZAVI0403: the menu Zv040301 of the fifteen kinds, the parameter screen Zv040303 and the result
// window with the histogram and the theoretical curve.

#include <QDialog>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include "simulation/core/variate_demo.h"
#include "simulation/ui/simulation_chart_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zavi {

class ProgramContext;

class VariateParameterScreen : public QDialog {
    Q_OBJECT
  public:
    VariateParameterScreen(ProgramContext& context, VariateKind kind, QWidget* parent);

    QLineEdit* box(int box) const { return boxes_[std::size_t(box - 1)]; }
    // "入力終了": every check; on success the screen is accepted with these.
    void finish();
    const VariateParameters& parameters() const { return parameters_; }
    const ParameterTexts& texts() const { return texts_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ParameterTexts typedTexts() const;
    QWidget* nextAfter(int box) const;

    ProgramContext& context_;
    VariateKind kind_;
    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* finish_;
    VariateParameters parameters_;
    ParameterTexts texts_;
};

class VariateDemoProgram : public QObject {
    Q_OBJECT
  public:
    explicit VariateDemoProgram(ProgramContext& context);
    ~VariateDemoProgram() override;

    void start();
    // A menu button: the parameter screen of the kind (1 .. 15), or the end (16).
    void choose(int number);

    QMainWindow* menuWindow() const { return menu_; }
    VariateParameterScreen* parameterScreen() const { return screen_; }
    SimulationChartWindow* resultWindow() const { return result_; }
    const VariateDemo& lastDemo() const { return last_; }
    VariateSource& source() { return *source_; }

  private:
    void openResult(const VariateParameters& parameters, const ParameterTexts& texts);

    ProgramContext& context_;
    std::unique_ptr<VariateSource> source_;
    QMainWindow* menu_ = nullptr;
    QPointer<VariateParameterScreen> screen_;
    QPointer<SimulationChartWindow> result_;
    VariateDemo last_;
};

}  // namespace zavi
