// Cut_null: a text as a fixed-size character buffer holds it, up to its terminating NUL.
#pragma once

#include <QString>

namespace velmora {

// The part of `text` before its first NUL character, or the whole text.
QString Cut_null(const QString& text);

}  // namespace velmora
