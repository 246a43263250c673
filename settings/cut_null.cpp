// Cut_null.
#include "settings/cut_null.h"

namespace velmora {

QString Cut_null(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    // A NUL at index 2 keeps two characters; at 0, none.
    return nul < 0 ? text : text.left(nul);
}

}  // namespace velmora
