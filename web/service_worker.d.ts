// What service_worker.js uses of a service worker's global scope and events, which
// TypeScript's DOM library (the page's) leaves out.
interface ExtendableEvent extends Event {
    waitUntil(promise: Promise<unknown>): void;
}

interface FetchEvent extends ExtendableEvent {
    readonly request: Request;
    respondWith(response: Response | Promise<Response>): void;
}

interface ExtendableMessageEvent extends ExtendableEvent {
    readonly data: any;
}

interface ServiceWorkerScope {
    readonly registration: ServiceWorkerRegistration;
    readonly clients: {claim(): Promise<void>};
    skipWaiting(): Promise<void>;
    addEventListener(type: 'install' | 'activate', listener: (event: ExtendableEvent) => void): void;
    addEventListener(type: 'fetch', listener: (event: FetchEvent) => void): void;
    addEventListener(type: 'message', listener: (event: ExtendableMessageEvent) => void): void;
}
