#pragma once

// German page texts in context "WebPage", translated through the session's TextTranslator.
extern const char* const PresetRefusedText; // "%1" is the list of refused settings
