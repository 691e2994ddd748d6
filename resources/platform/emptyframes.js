// SPDX-License-Identifier: MIT
// In the program's own world of each document. The runtime runs the program's scripts in each
// document it loads, but never in the first, empty document of a frame without src, and in a
// frame loading about:blank only after the page's scripts could reach it. The engine fires such a
// frame's load event while the frame is being inserted, before the inserting script goes on, so
// that is when the extensions are defined in the frame's page world: by a script element, which
// runs there at once and is taken out again.
(definitions) => {
  "use strict";
  // The extension script, to run in the page's world.
  const [definition] = definitions;
  // The same in every document of this world, so a document is watched once.
  const watched = "quillmereWatched";

  function DefineIn(frameDocument) {
    const script = frameDocument.createElement("script");
    script.textContent = definition;
    frameDocument.documentElement.append(script);
    script.remove();
  }

  function Watch(document) {
    if (document[watched])
      return;
    document[watched] = true;
    document.addEventListener(
      "load",
      (event) => {
        // Null for a frame of another origin, which the runtime reaches itself.
        const frameDocument = event.target.contentDocument;
        if (!frameDocument || frameDocument.URL !== "about:blank" || !frameDocument.documentElement)
          return;
        Watch(frameDocument);
        DefineIn(frameDocument);
      },
      true
    );
  }

  Watch(document);
}
