#pragma once

// What the page tells the session, each kind by its number in gb_event and gb_text_event
// (web_session.cpp). The page reads the names and numbers from gb_layout().events, so that the
// two sides keep one table.
enum class PageEvent {
    Activate,              // the form shown first
    PositionChanged,       // a: parameter, b: position
    ScrollEnded,           // a: parameter
    SourceSelected,        // a: source
    SingleSlit,            // a: ticked
    Button,                // a: 1, 2, 4 or 5 ("Spektrum berechnen", "neu zeichnen", "Info", "Zurück")
    PlotMove,              // a, b: the pointer in the plot
    StripMove,             // a: the pointer's column in the strip
    FormMove,              // the pointer over the form, off plot and strip
    ReadingKey,            // a: area (plot 0, strip 1), b: the key as ReadingKey, c: wide
    Command,               // a: the row of gb_layout().commands
    MeasureAt,             // a: plot column, < 0 for the reading position; returns 1 when measured
    MeasurementDeleted,    // a: row
    MeasurementsCleared,   //
    SecondWavelength,      // a: nm, 0 for none; returns 0 for a value refused
    ComputeWhiteElsewhere, // a: whether the workers compute the white-light strip
    WhiteComputed,         // a: the workers' shares written to gb_white_colours_buffer
    ComputeWhiteHere,      // the waiting strip computed on the page's thread
    FigureInput,           // a: figure kind + 16 · phase + 256 · key + 4096 · wide, b, c: x, y
    SoundSamples,          // returns the address of the sound's samples (snapshot's sound.count floats)
    // Carrying a text, through gb_text_event, which hands one back.
    ApplyPreset,  // the address's query; gives the notice of what was refused
    SettingQuery, // gives the address query of the setting shown
    DataCsv,      // gives the curves as CSV
    Translate,    // "context\ngerman"; gives the text in the page's language
    PageAddress,  // "address\nen" or "address\n": the page's location without its query, and
                  // whether its links ask for the English page
    SettingLink,  // gives the link "Link kopieren" copies and the QR code holds
};

struct PageEventName {
    PageEvent kind;
    const char* name;
};

inline constexpr PageEventName PageEvents[] = {
    {PageEvent::Activate, "Activate"},
    {PageEvent::PositionChanged, "PositionChanged"},
    {PageEvent::ScrollEnded, "ScrollEnded"},
    {PageEvent::SourceSelected, "SourceSelected"},
    {PageEvent::SingleSlit, "SingleSlit"},
    {PageEvent::Button, "Button"},
    {PageEvent::PlotMove, "PlotMove"},
    {PageEvent::StripMove, "StripMove"},
    {PageEvent::FormMove, "FormMove"},
    {PageEvent::ReadingKey, "ReadingKey"},
    {PageEvent::Command, "Command"},
    {PageEvent::MeasureAt, "MeasureAt"},
    {PageEvent::MeasurementDeleted, "MeasurementDeleted"},
    {PageEvent::MeasurementsCleared, "MeasurementsCleared"},
    {PageEvent::SecondWavelength, "SecondWavelength"},
    {PageEvent::ComputeWhiteElsewhere, "ComputeWhiteElsewhere"},
    {PageEvent::WhiteComputed, "WhiteComputed"},
    {PageEvent::ComputeWhiteHere, "ComputeWhiteHere"},
    {PageEvent::FigureInput, "FigureInput"},
    {PageEvent::SoundSamples, "SoundSamples"},
    {PageEvent::ApplyPreset, "ApplyPreset"},
    {PageEvent::SettingQuery, "SettingQuery"},
    {PageEvent::DataCsv, "DataCsv"},
    {PageEvent::Translate, "Translate"},
    {PageEvent::PageAddress, "PageAddress"},
    {PageEvent::SettingLink, "SettingLink"},
};
