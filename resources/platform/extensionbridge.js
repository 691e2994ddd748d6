// SPDX-License-Identifier: MIT
// Defines the program's native extensions as globals in the page's own world, and nothing else:
// the page keeps its built-ins as the engine made them.
//
// The runtime runs this in each document it loads, but never in the first, empty document of a
// frame without src, and in a frame loading about:blank only after the page's scripts could reach
// it. The engine fires such a frame's load event while the frame is being inserted, before the
// inserting script goes on: the window that holds the frame then defines the extensions in the
// frame's window itself. Nothing is inserted into the frame, so the page's content security policy
// has nothing of the program's to judge or report.
(extensions) => {
  "use strict";
  // What runs after the page's scripts have: taken before they run, so that what they replace or
  // add (prototype getters, setters on Object.prototype, iterators) changes nothing here.
  const { apply } = Reflect;
  const { defineProperty, freeze, getOwnPropertyDescriptor, keys } = Object;
  const Getter = (prototype, name) => getOwnPropertyDescriptor(prototype, name).get;
  const eventTarget = Getter(Event.prototype, "target");
  const frameDocuments = [
    Getter(HTMLIFrameElement.prototype, "contentDocument"),
    Getter(HTMLFrameElement.prototype, "contentDocument"),
  ];
  const documentUrl = Getter(Document.prototype, "URL");
  const documentWindow = Getter(Document.prototype, "defaultView");
  const addEventListener = EventTarget.prototype.addEventListener;
  const names = keys(extensions);
  const functionNames = names.map((name) => keys(extensions[name]));

  // A writable property, its descriptor read with nothing from Object.prototype.
  function DefineValue(object, name, value, enumerable) {
    defineProperty(object, name, {
      __proto__: null,
      value,
      writable: true,
      enumerable,
      configurable: true,
    });
  }

  // One function per class-level function. They take no parameters, so a call with arguments
  // is not handled and gives undefined.
  function ExtensionObject(index) {
    const object = {};
    const results = extensions[names[index]];
    for (let i = 0; i < functionNames[index].length; ++i) {
      const name = functionNames[index][i];
      const result = results[name];
      const method = {
        [name](...args) {
          return args.length === 0 ? result : undefined;
        },
      }[name];
      DefineValue(object, name, method, true);
    }
    // Members the page cannot replace.
    return freeze(object);
  }

  // The same-origin document of a frame element, or null.
  function FrameDocument(target) {
    for (let i = 0; i < frameDocuments.length; ++i) {
      try {
        return apply(frameDocuments[i], target, []);
      } catch {
        // Not an element of this kind.
      }
    }
    return null;
  }

  function OnLoad(event) {
    // Null for a frame of another origin, which the runtime reaches itself.
    const frameDocument = FrameDocument(apply(eventTarget, event, []));
    if (!frameDocument || apply(documentUrl, frameDocument, []) !== "about:blank")
      return;
    const frameWindow = apply(documentWindow, frameDocument, []);
    if (frameWindow)
      DefineIn(frameWindow, frameDocument);
  }

  function DefineIn(target, targetDocument) {
    for (let i = 0; i < names.length; ++i) {
      // Defined once per window: a document written into a window keeps what the page made of it.
      if (getOwnPropertyDescriptor(target, names[i]))
        continue;
      // An ordinary global: a page that uses the name for its own object keeps working.
      DefineValue(target, names[i], ExtensionObject(i), false);
    }
    // A frame's load event reaches the document, not the window. Here it comes first, in the
    // capture phase and before any listener of the page's, whatever those do with it.
    apply(addEventListener, targetDocument, ["load", OnLoad, true]);
  }

  DefineIn(window, document);
}
