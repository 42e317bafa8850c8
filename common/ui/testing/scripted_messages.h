#pragma once
// A Messages service for tests: records every message and answers questions from a script.

#include <deque>
#include <functional>
#include <vector>

#include "common/ui/messages.h"

namespace zavi {

class ScriptedMessages final : public Messages {
  public:
    explicit ScriptedMessages(QString programTitle = QStringLiteral("ZAVI"))
        : Messages(std::move(programTitle)) {}

    // The answers of the next questions, in order. Without a scripted answer a question gets
    // its first button (OK or Yes).
    void answerNext(MessageAnswer answer) { answers_.push_back(answer); }

    const std::vector<Message>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

    // Called with every message before it is answered, while it is "up": a test can look at
    // the windows at that moment.
    std::function<void(const Message&)> onMessage;

  protected:
    MessageAnswer present(QWidget* parent, const Message& message) override;

  private:
    std::vector<Message> shown_;
    std::deque<MessageAnswer> answers_;
};

}  // namespace zavi
