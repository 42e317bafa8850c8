/*
 * Builds the shared help menu: two disabled entries, a separator, and one active entry whose
 * trigger calls the caller's callback.
 */
#include "common/ui/standard_menus.h"

#include <QAction>

namespace zavi {

QMenu* addHelpMenu(QMenuBar* bar, std::function<void()> showVersionBox) {
    QMenu* help = bar->addMenu(QString::fromUtf8("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName("mnuHelp");
    help->addAction(QString::fromUtf8("目次(&C)"))->setEnabled(false);
    help->addAction(QString::fromUtf8("ﾄﾋﾟｯｸの検索(&S)..."))->setEnabled(false);
    help->addSeparator();
    QAction* about = help->addAction(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報(&A)"));
    about->setObjectName("mnuAbout");
    // The callback is moved into the lambda, and the menu bar as context object ends the
    // connection when the bar is destroyed.
    QObject::connect(about, &QAction::triggered, bar, [show = std::move(showVersionBox)] { show(); });
    return help;
}

}  // namespace zavi
