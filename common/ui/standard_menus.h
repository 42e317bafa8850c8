#pragma once
// Menus that every program window has in the same form.

#include <QMenuBar>
#include <functional>

namespace zavi {

// "ﾍﾙﾌﾟ(&H)" with "目次(&C)" and "ﾄﾋﾟｯｸの検索(&S)..." disabled, a separator and
// "ﾊﾞｰｼﾞｮﾝ情報(&A)", which calls showVersionBox.
QMenu* addHelpMenu(QMenuBar* bar, std::function<void()> showVersionBox);

}  // namespace zavi
