#pragma once

// The check-box variant redraws the same curves when only the single-slit overlay was
// switched: it reads the parameters without clearing the strip and leaves the strip colours
// alone, since they cannot have changed.
enum class CurveVariant { Full, CheckBox };
