#pragma once
// The file dialog of the pair editor (Zv080101, "ファイル処理"): pair-data files chosen with the
// platform's open and save dialogs, and the pair grid to and from the clipboard.

#include <QDialog>
#include <QString>
#include <functional>

namespace zavi {

class DataEditorWindow;

class PairFileDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Purpose { Open, Save };
    // Asks for a file in the folder with the filter; an empty path when the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent, Purpose purpose,
                                              const QString& folder, const QString& filter)>;

    // The filter of both platform dialogs.
    static QString fileFilter();

    explicit PairFileDialog(DataEditorWindow& editor);

    // The platform dialogs unless replaced (tests answer with a path).
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // The buttons.
    void load(bool append);
    void loadFromClipboard();
    void save();
    void writeToClipboard();

  private:
    QString choose(Purpose purpose);

    DataEditorWindow& editor_;
    FileChooser chooser_;
};

}  // namespace zavi
