// What white_strip.js, the strip workers' module (white_strip.cpp), defines for strip_worker.js:
// a factory that loads the WebAssembly beside it and resolves to the module, whose exports are
// called directly.
interface WhiteStripModule {
    // The share's colours for the bar positions; returns their address in the module's memory.
    _gb_white_strip_share(grating: number, slitWidth: number, wavelength: number, slitCount: number,
                          share: number, shares: number): number;
    _gb_white_colours_bytes(): number;
    HEAPU8: Uint8Array;
}

declare function WhiteStripModule(settings: {
    printErr?: (text: string) => void;
    // Each sample angle of the worker's share of the white-light strip, 1…(the share's samples).
    onStripProgress?: (position: number) => void;
}): Promise<WhiteStripModule>;
