// What gitterbeugung.js, the session compiled by emscripten, defines for the page: a factory
// that loads the WebAssembly beside it and resolves to the module.
interface GitterModule {
    // Calls an exported gb_* function; texts come back as addresses in the module's memory.
    ccall(name: string, returns: 'number', argumentTypes: ('number' | 'string')[], args: (number | string)[]): number;
    UTF8ToString(address: number): string;
    HEAPU8: Uint8Array;
}

declare function GitterModule(settings: {
    onAbort?: () => void;
    printErr?: (text: string) => void;
}): Promise<GitterModule>;
