#pragma once

// The contract of a lesson's setting (a preset: only the fields given), from a page's address
// (SettingFromQuery) or from the command line, checked by the fuzzers (tests/fuzz/link_fuzzer.cpp,
// command_line_fuzzer.cpp) and, in the normal build, over their seeds and regressions
// (tests/link_corpus_test.cpp). Each check returns what it found wrong, empty when the contract holds.

#include "session/setting.h"

#include <string>
#include <string_view>

// A preset a parser handed out is a valid setting: every bar position within its bar's range
// (the Parameters table), a source of LightSources(), not both a source and the unknown lamp, a
// second wavelength within the wavelength bar's range, a seed only with the unknown lamp.
std::string PresetViolation(const Setting& preset);

// The preset applied as the page applies it: a session of its own, the white-light strip left to
// the page's workers (computeWhiteElsewhere), the first activation, then applySetting. Afterwards
// every bar position lies within its range and is the preset's (else the start value), the
// source is the preset's (the unknown lamp's: the lamp its seed chooses, name hidden), the tick,
// λ₂, the order marks and the projector are the preset's, and the link the page hands out for
// the session's setting (QueryOfSetting) reads back without a refusal to the same setting.
std::string SessionViolation(const Setting& preset);
// The same, but each distinct preset once per process: the outcome depends on the preset alone,
// so a preset already applied and checked would only repeat the check (the fuzzers' throughput).
std::string SessionViolationOnce(const Setting& preset);

// An address query (any bytes) through SettingFromQuery: a valid preset (PresetViolation), and
// every item either used or refused. Refused texts are items of the query as written, decoded
// (a NUL byte shown as "%00", since the page's notice crosses a C string), each unusable on its
// own too; the items not refused, alone, give the same preset and refuse nothing (so no refused
// item undid an earlier one, and no item was dropped unnamed). Then the preset applied to a session
// (SessionViolation, or SessionViolationOnce with `oncePerPreset`).
std::string AddressViolation(std::string_view query, bool oncePerPreset = false);
