#pragma once

#include <array>
#include <cstddef>

// The controls the handlers show and hide, in one table every view loops over.
enum class Changing { Button1, CheckBox1, Panel5, Panel6, ProgressBar1, Edit5, Edit6, ScrollBar1, Edit1 };

struct ChangingRole {
    Changing control;
    const char* name; // in the window layout, which also says whether it shows at the start
};
inline constexpr std::array<ChangingRole, 9> ChangingControls = {{
    {Changing::Button1, "Button1"},           // "Spektrum berechnen", over the strip
    {Changing::CheckBox1, "CheckBox1"},       // "Einzelspalt-Kurve"
    {Changing::Panel5, "Panel5"},             // the cover over the wavelength controls
    {Changing::Panel6, "Panel6"},             // the info page
    {Changing::ProgressBar1, "ProgressBar1"}, // the white-light strip's progress
    {Changing::Edit5, "Edit5"},               // pointer readout: angle
    {Changing::Edit6, "Edit6"},               // pointer readout: relative intensity
    {Changing::ScrollBar1, "ScrollBar1"},     // the g bar, whose thumb would tell the unknown grating's g
    {Changing::Edit1, "Edit1"},               // the g readout beside it
}};

// Which of them are showing. A handler shows or hides a control as a step of its own, also one
// that is showing already; `writes` counts those steps, so that a view can carry out each one
// as the window's handlers did.
struct Visibility {
    std::array<bool, ChangingControls.size()> shown{};
    std::array<int, ChangingControls.size()> writes{};

    bool operator[](Changing c) const { return shown[static_cast<std::size_t>(c)]; }
    int writesOf(Changing c) const { return writes[static_cast<std::size_t>(c)]; }
};
