// The program's message box: a modal dialog over the page with the text and
// one button; the promise settles once it is dismissed.
Module.tidewickMessage = (text, answer = "OK") => new Promise((resolve) => {
  const dialog = document.createElement("dialog");
  dialog.className = "message";
  const words = document.createElement("p");
  words.textContent = text;
  const form = document.createElement("form");
  form.method = "dialog";
  const ok = document.createElement("button");
  ok.textContent = answer;
  form.appendChild(ok);
  dialog.append(words, form);
  dialog.addEventListener("close", () => {
    dialog.remove();
    resolve();
  });
  document.body.appendChild(dialog);
  dialog.showModal();
  ok.focus();
});
