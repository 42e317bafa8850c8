#pragma once
// Every message box and question of a program goes through one Messages service, so that tests
// can replace it with a scripted one that records the texts and answers the questions.

#include <QString>

class QWidget;

namespace zavi {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// The caption of a box that has none (a null caption, the default, means the program's title).
inline QString emptyCaption() {
    return QStringLiteral("");
}

class Messages {
  public:
    // programTitle: the caption of every message that does not name its own.
    explicit Messages(QString programTitle) : programTitle_(std::move(programTitle)) {}
    virtual ~Messages() = default;

    // A message with an OK button.
    void show(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None,
              const QString& caption = {});
    // A question; returns the button chosen (closing the box counts as Cancel or No).
    MessageAnswer ask(QWidget* parent, const QString& text, MessageButtons buttons,
                      MessageIcon icon = MessageIcon::None, const QString& caption = {});

    const QString& programTitle() const { return programTitle_; }

  protected:
    virtual MessageAnswer present(QWidget* parent, const Message& message) = 0;

  private:
    QString programTitle_;
};

// Modal message boxes of the platform.
class DialogMessages final : public Messages {
  public:
    using Messages::Messages;

  protected:
    MessageAnswer present(QWidget* parent, const Message& message) override;
};

}  // namespace zavi
