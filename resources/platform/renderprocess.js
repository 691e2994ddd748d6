// SPDX-License-Identifier: MIT
// The render end of the page's process-message channel, in the main frame, in a script world of
// its own: page scripts can neither see nor call anything defined here.

const PID_BROWSER = 0;
const PID_RENDERER = 1;

// What a render-process handler derives from; it handles no message.
class TRenderProcessHandlerBase {
  // Answers whether the message was handled.
  OnProcessMessageReceived(browser, sourceProcess, message) {
    return false;
  }
}

const RenderProcess = {
  handler: new TRenderProcessHandlerBase(),

  SetHandler(handler) {
    this.handler = handler;
  },
};

new QWebChannel(qt.webChannelTransport, (channel) => {
  "use strict";
  const end = channel.objects.processMessages;
  // The browser as the handler sees it: the way back to the browser process.
  const browser = {
    SendProcessMessage(targetProcess, message) {
      if (targetProcess !== PID_BROWSER)
        return false;
      end.Receive(message.name, message.arguments);
      return true;
    },
  };
  let lastSequence = 0;
  end.Deliver.connect((sequence, name, args) => {
    // Messages replayed for this document may have reached it already.
    if (sequence <= lastSequence)
      return;
    lastSequence = sequence;
    try {
      RenderProcess.handler.OnProcessMessageReceived(browser, PID_BROWSER, {
        name,
        arguments: args,
      });
    } finally {
      end.Acknowledge(sequence);
    }
  });
  end.Ready();
});
