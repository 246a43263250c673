// A refusal: the box whose text the engine would not take and the message that says why. The
// condition boxes, a sweep's range and one calculation answer with it alike.
#pragma once

#include "engine/message.h"

namespace velmora {

struct Refusal {
    // The box at fault in its own row of boxes (to focus, its text selected); -1 when the
    // refusal names no box (a failure of the computation, a range refused as a whole).
    int box = -1;
    Message message;  // 入力エラー / リードエラー / エラー, always with the error icon
};

}  // namespace velmora
