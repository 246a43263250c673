// A main window stand-in that records every position it is given and can refuse one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/window_position.h"

namespace velmora::test {

class RecordingWindow : public WindowPosition {
  public:
    struct Move {
        char edge;  // 'L' or 'T'
        float twips;
        bool operator==(const Move& o) const { return edge == o.edge && twips == o.twips; }
    };

    float left = 0.0f;
    float top = 0.0f;
    std::optional<float> refused;  // a position the window does not take
    std::vector<Move> moves;

    float Left_twips() const override { return left; }
    float Top_twips() const override { return top; }
    bool Move_left_twips(float v) override { return Take('L', v, left); }
    bool Move_top_twips(float v) override { return Take('T', v, top); }

  private:
    bool Take(char edge, float v, float& into) {
        moves.push_back({edge, v});
        if (refused && *refused == v) return false;
        into = v;
        return true;
    }
};

inline std::ostream& operator<<(std::ostream& os, const RecordingWindow::Move& m) {
    return os << m.edge << m.twips;
}

}  // namespace velmora::test
