// Leaving the page (Back, closing the tab) asks first while catches since the
// last save would be lost; the program tells each change ("tidewick-unsaved").
"use strict";

(() => {
  const ask = (event) => {
    event.preventDefault();
    event.returnValue = "";
  };
  document.addEventListener("tidewick-unsaved", (event) => {
    if (event.detail) {
      window.addEventListener("beforeunload", ask);
    } else {
      window.removeEventListener("beforeunload", ask);
    }
  });
})();
