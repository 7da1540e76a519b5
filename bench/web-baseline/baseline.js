// The speed reference for bench/web: one input and one label, ready to type
// once the input has the focus, as the page signals it; each key shows its
// text in the label, as the page shows its result.
const field = document.getElementById("nEdit1");
const label = document.getElementById("Label1");
field.addEventListener("input", () => { label.textContent = field.value; });
field.focus();
document.documentElement.dataset.state = "ready";
