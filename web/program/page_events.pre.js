// Hands one page event to the program (see tidewick_page_event) and wakes its
// message loop if it is waiting.
Module.tidewickPageEvent = (kind, x, y) => {
  Module._tidewick_page_event(kind, x, y);
  if (Module.tidewickWake) Module.tidewickWake();
};
