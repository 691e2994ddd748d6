// SPDX-License-Identifier: MIT
// The render side of TCustomRenderProcessHandler, in the main frame: on "visitdom" it hooks the
// document, and from then on reports each element the mouse moves onto to the browser process as
// a "mouseover" message that carries the element's path.

// The node names from the document down to node, each in angle brackets:
// <#document><HTML><BODY><DIV><A> for a link in a div.
function ElementPath(node) {
  const parts = [];
  for (let current = node; current; current = current.parentNode)
    parts.push("<" + current.nodeName + ">");
  return parts.reverse().join("");
}

function ReportHover(browser, event) {
  // Events that page scripts dispatch are no hover: only the user's input is reported.
  if (!event.isTrusted)
    return;
  browser.SendProcessMessage(PID_BROWSER, {
    name: "mouseover",
    arguments: [ElementPath(event.target)],
  });
}

// Each hook adds one more listener, which lives as long as the document.
function HookDocument(browser, document) {
  const hook = () => {
    if (document.body)
      document.body.addEventListener("mouseover", (event) => ReportHover(browser, event), true);
  };
  // A document still being parsed gets its body later.
  if (!document.body && document.readyState === "loading")
    document.addEventListener("DOMContentLoaded", hook, { once: true });
  else
    hook();
}

class TCustomRenderProcessHandler extends TRenderProcessHandlerBase {
  OnProcessMessageReceived(browser, sourceProcess, message) {
    if (message.name !== "visitdom")
      return false;
    HookDocument(browser, document);
    return true;
  }
}

RenderProcess.SetHandler(new TCustomRenderProcessHandler());
