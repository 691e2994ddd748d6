// SPDX-License-Identifier: MIT
#include "tests/renderer/hoverpage.h"

namespace HoverPage {

// headScript gets a script element of its own after the first one, which has by then kept the
// native target getter and addEventListener in constants. The title therefore stays right even if
// headScript replaces those prototypes. Dispatched events are not trusted and leave the title
// alone. Hovers of the page and of the child share one counter, so entering the same element twice
// still changes the title.
QByteArray Html(const QByteArray &headScript) {
  return R"(<!doctype html>
<html><head><title>pending</title>
<style>
  html, body { height: 100%; margin: 0; }
  #box { position: absolute; left: 100px; top: 100px; width: 200px; height: 100px; }
  #link { display: block; width: 100px; height: 50px; }
  #other { position: absolute; left: 400px; top: 100px; width: 100px; height: 100px; }
  #decoy { position: absolute; left: 600px; top: 100px; width: 50px; height: 50px; }
  #child { position: absolute; left: 100px; top: 300px; width: 300px; height: 200px; border: 0; }
</style>
<script>
  let moves = 0;
  const targetOf = Object.getOwnPropertyDescriptor(Event.prototype, "target").get;
  const listen = EventTarget.prototype.addEventListener;
  listen.call(window, "mouseover", (event) => {
    const target = Reflect.apply(targetOf, event, []);
    if (event.isTrusted)
      document.title = "over " + (target.id || target.localName) + " " + ++moves;
  });
  listen.call(window, "message", (event) => {
    if (typeof event.data === "string" && event.data.startsWith("over "))
      document.title = event.data + " " + ++moves;
  });
</script>
<script>)" +
         headScript + R"(</script></head>
<body><div id="box"><a id="link" href="#">link</a></div><div id="other"></div>
<span id="decoy"></span><iframe id="child" src="/child"></iframe></body></html>
)";
}

// The paragraph fills the frame, so a point inside it hits "inner". The child sends no number; the
// parent adds the count.
QByteArray ChildHtml() {
  return R"(<!doctype html>
<html><head><style>html, body, p { height: 100%; margin: 0; }</style></head>
<body><p id="inner">inner</p>
<script>
  addEventListener("mouseover", (event) => parent.postMessage("over " + event.target.id, "*"));
</script></body></html>
)";
}

} // namespace HoverPage
