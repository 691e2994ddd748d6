// Defines the program's native extensions as globals in the page's own world. The runtime runs
// this when each document is created, but not for the first, empty document of a new child
// window (an iframe without src) or of a window opened by script, so each document also defines
// them in the windows of its origin that it creates.
(extensions) => {
  "use strict";
  // Page scripts may replace these later; the definitions must not depend on them.
  const { defineProperty, entries, freeze, getOwnPropertyDescriptor } = Object;
  const apply = Reflect.apply;

  // One function per class-level function. They take no parameters, so a call with arguments
  // is not handled and gives undefined.
  function ExtensionObject(results) {
    const object = {};
    for (const [name, result] of entries(results)) {
      object[name] = {
        [name](...args) {
          return args.length === 0 ? result : undefined;
        },
      }[name];
    }
    return freeze(object);
  }

  // Answers false for a window of another origin, which defines them itself.
  function Define(window) {
    try {
      let defined = false;
      for (const [name, results] of entries(extensions)) {
        if (getOwnPropertyDescriptor(window, name))
          continue;
        // An ordinary global: a page that uses the name for its own object keeps working.
        defineProperty(window, name, {
          value: ExtensionObject(results),
          writable: true,
          configurable: true,
        });
        defined = true;
      }
      return defined;
    } catch {
      return false;
    }
  }

  function DefineInChildren(window) {
    try {
      for (let index = 0; index < window.length; ++index)
        Install(window[index]);
    } catch {
      // The window's document went away meanwhile.
    }
  }

  // A script may reach the window of a frame it has just inserted before any observer runs.
  function DefineOnFrameAccess(window, property, windowOf) {
    const prototype = window.HTMLIFrameElement.prototype;
    const descriptor = getOwnPropertyDescriptor(prototype, property);
    const original = descriptor.get;
    descriptor.get = function () {
      const result = apply(original, this, []);
      if (result)
        Install(windowOf(result));
      return result;
    };
    defineProperty(prototype, property, descriptor);
  }

  // A script reaches the first, empty document of a window it opens before the runtime has run
  // anything there.
  function DefineOnOpen(window) {
    const original = window.open;
    defineProperty(window, "open", {
      value: {
        open(...args) {
          const opened = apply(original, window, args);
          if (opened)
            Install(opened);
          return opened;
        },
      }.open,
      writable: true,
      enumerable: true,
      configurable: true,
    });
  }

  function Install(window) {
    if (!Define(window))
      return;
    new window.MutationObserver(() => DefineInChildren(window)).observe(window.document, {
      childList: true,
      subtree: true,
    });
    DefineOnFrameAccess(window, "contentWindow", (contentWindow) => contentWindow);
    DefineOnFrameAccess(window, "contentDocument", (contentDocument) => contentDocument.defaultView);
    DefineOnOpen(window);
    DefineInChildren(window);
  }

  Install(window);
}
