// SPDX-License-Identifier: MIT
// Defines the program's native extensions as globals in the page's own world, and nothing else:
// the page keeps its built-ins as the engine made them.
(extensions) => {
  "use strict";
  // One function per class-level function. They take no parameters, so a call with arguments
  // is not handled and gives undefined.
  function ExtensionObject(results) {
    const object = {};
    for (const [name, result] of Object.entries(results)) {
      object[name] = {
        [name](...args) {
          return args.length === 0 ? result : undefined;
        },
      }[name];
    }
    return Object.freeze(object);
  }

  for (const [name, results] of Object.entries(extensions)) {
    // Defined once per window: a document written into a window keeps what the page made of it.
    if (Object.getOwnPropertyDescriptor(window, name))
      continue;
    // An ordinary global: a page that uses the name for its own object keeps working.
    Object.defineProperty(window, name, {
      value: ExtensionObject(results),
      writable: true,
      configurable: true,
    });
  }
}
