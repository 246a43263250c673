// How the settings reach the main window's position: the window implements this, tests
// record it.
#pragma once

namespace velmora {

class WindowPosition {
  public:
    virtual ~WindowPosition() = default;
    // The edges in twips from the screen's top-left corner.
    virtual float Left_twips() const = 0;
    virtual float Top_twips() const = 0;
    // False when the window refuses the position.
    virtual bool Move_left_twips(float left) = 0;
    virtual bool Move_top_twips(float top) = 0;
};

}  // namespace velmora
