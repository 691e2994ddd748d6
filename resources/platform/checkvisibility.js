// SPDX-License-Identifier: MIT
// Element.checkVisibility (new in Chromium 105) for an automation client's own script world: an
// element is visible unless it has no box, or an ancestor skips its content
// (content-visibility: hidden); opacity and the visibility property count when asked.
(() => {
  if (typeof Element === 'undefined' || Element.prototype.checkVisibility)
    return;
  const parentInFlatTree = (element) =>
      element.assignedSlot || element.parentElement ||
      (element.parentNode instanceof ShadowRoot ? element.parentNode.host : null);
  Object.defineProperty(Element.prototype, 'checkVisibility', {
    configurable: true,
    writable: true,
    value: function checkVisibility(options = {}) {
      if (!this.isConnected || this.getClientRects().length === 0)
        return false;
      const checkOpacity = options.checkOpacity || options.opacityProperty;
      for (let element = this; element; element = parentInFlatTree(element)) {
        const style = getComputedStyle(element);
        if (element !== this && style.contentVisibility === 'hidden')
          return false;
        if (checkOpacity && style.opacity === '0')
          return false;
      }
      const checkVisibilityProperty = options.checkVisibilityCSS || options.visibilityProperty;
      return !checkVisibilityProperty || getComputedStyle(this).visibility === 'visible';
    },
  });
})();
