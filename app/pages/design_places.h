#pragma once

#include <span>

// The kinds of control the tab pages are built from.
enum class ControlKind { Label, Edit, Button, Combo, Check, ArrowLabel, SwapLabel };

// A control of a tab page at its place (pixels within the page at the design width of 856)
// with the text it starts with; captions that follow the language are set by the switch.
struct ControlPlace {
    const char *name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char *text = "";
    bool enabled = true;
};

// The pages of `Tabs` in their order, each with its controls.
struct PagePlaces {
    const char *name;
    std::span<const ControlPlace> controls;
};

std::span<const PagePlaces> pagePlaces();

// A control that follows the right edge: its left edge or its width becomes W − offset, W
// being the window's client width.
struct RightAnchor {
    const char *name;
    enum class Set { Left, Width } set;
    int offset;
};

std::span<const RightAnchor> rightAnchors();

inline constexpr int kDesignClientWidth = 856;
inline constexpr int kDesignClientHeight = 433;
