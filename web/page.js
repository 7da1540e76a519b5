// The web face's hands: it builds the elements that the C++ face asks for,
// turns the page's events into calls on it (web/exports.cpp) and draws what
// it is told. What an event means is decided there, by the portable code.
'use strict';

(() => {
  const FONT_FAMILY = '"DejaVu Sans", "Segoe UI", "Helvetica Neue", system-ui, sans-serif';
  const KIND = { AmountField: 0, Label: 1, Picture: 2, FlatButton: 3 };
  const CURSOR = ['default', 'pointer', 'text'];
  const ENTRY = { Click: 0, WindowActivation: 1, PopupClosed: 2, Other: 3 };
  const APPLE = /Mac|iPhone|iPad|iPod/.test(navigator.platform || '');

  const root = document.documentElement;
  const app = document.getElementById('App');
  const converter = document.getElementById('Converter');
  const menus = [document.getElementById('FieldMenu'), document.getElementById('ResultMenu')];
  const errorBox = document.getElementById('ErrorBox');
  const errorCaption = document.getElementById('ErrorCaption');
  const errorText = document.getElementById('ErrorText');
  const errorOk = document.getElementById('ErrorOk');
  const pinButton = document.getElementById('PinButton');
  const flagsPicture = document.getElementById('FlagsPicture');
  const measuring = document.createElement('canvas').getContext('2d');

  let module = null;
  let ratio = window.devicePixelRatio || 1;
  const controls = [];  // by ControlId
  let pendingCopy = null;
  let copiedByEvent = false;
  let openMenu = null;  // { menu, owner }
  let nextEntry = null;  // how the focus comes into a field next
  let errorOwner = null;  // the field that had the focus when the box opened
  let pictureInPicture = null;
  let sound = null;  // the beeps' AudioContext, made at the first one
  const pinTexts = { pin: '', pinTooltip: '', unpin: '', unpinTooltip: '' };

  // --- calls into the C++ face ------------------------------------------
  function call(name, args, result) {
    if (!module) return undefined;
    const types = args.map((value) => (typeof value === 'string' ? 'string' : 'number'));
    return module.ccall(name, result || null, types, args);
  }

  function modifiers(event) {
    const control = event.ctrlKey || (APPLE && event.metaKey);
    return (event.shiftKey ? 1 : 0) | (control ? 2 : 0) | (event.altKey ? 4 : 0) |
      (!APPLE && event.metaKey ? 8 : 0);
  }

  function fontOf(pixels, bold, italic) {
    return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels}px ${FONT_FAMILY}`;
  }

  function css(devicePixels) {
    return `${devicePixels / ratio}px`;
  }

  function currentDocument() {
    return converter.ownerDocument;
  }

  function controlIndexOf(element) {
    return controls.indexOf(element);
  }

  // --- what the C++ face draws with ---------------------------------------
  const face = {
    createControl(index, name, kind, visible, cursor, clickable, accessibleName, description, colour) {
      let element;
      if (kind === KIND.AmountField) {
        element = document.createElement('input');
        element.type = 'text';
        element.className = 'control field';
        element.inputMode = 'decimal';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.setAttribute('autocorrect', 'off');
        element.setAttribute('autocapitalize', 'off');
        element.setAttribute('enterkeyhint', 'done');
        element.draggable = false;
        wireField(element, index);
      } else if (kind === KIND.Label) {
        element = document.createElement('div');
        element.className = 'control label';
        element.caption = document.createElement('span');
        element.caption.className = 'caption';
        element.fit = document.createElement('canvas');
        element.fit.setAttribute('aria-hidden', 'true');
        element.append(element.caption, element.fit);
        if (colour) element.style.color = colour;
        element.addEventListener('contextmenu', (event) => {
          event.preventDefault();
          const at = menuPosition(element, event);
          call('zelk_context_menu', [index, at.x, at.y]);
        });
        element.addEventListener('pointerenter', () => call('zelk_describe', [index]));
      } else if (kind === KIND.Picture) {
        element = document.createElement('canvas');
        element.className = 'control picture';
        element.setAttribute('role', 'img');
      } else {
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'control flat';
        element.tabIndex = -1;
        element.states = [0, 1, 2].map((state) => {
          const canvas = document.createElement('canvas');
          canvas.className = `state${state}`;
          canvas.setAttribute('aria-hidden', 'true');
          return canvas;
        });
        element.append(...element.states);
        // A flat button never takes the focus from the field.
        element.addEventListener('mousedown', (event) => event.preventDefault());
        element.addEventListener('pointerenter', () => call('zelk_describe', [index]));
      }
      element.id = name;
      element.hidden = !visible;
      element.style.cursor = CURSOR[cursor] || 'default';
      if (accessibleName) element.setAttribute('aria-label', accessibleName);
      if (description) element.setAttribute('aria-description', description);
      // A label whose click runs a handler is pressed as a button is, so
      // that a screen reader offers its Press as the desktop's do; it is
      // named by its caption.
      if (clickable && kind === KIND.Label) element.setAttribute('role', 'button');
      if (clickable) {
        element.addEventListener('click', (event) => {
          // The second press of a double click is no press.
          if (event.detail > 0 && event.detail % 2 === 0) return;
          call('zelk_click', [index]);
          scheduleDescriptions();
        });
      }
      controls[index] = element;
      converter.append(element);
    },

    setWindowColours(windowColour, textColour) {
      root.style.setProperty('--window-colour', windowColour);
      root.style.setProperty('--text-colour', textColour);
    },

    setTitle(title) {
      document.getElementById('Title').textContent = title;
      document.title = title;
    },

    setLanguage(language) {
      root.lang = language;
    },

    setClientSize(width, height) {
      converter.style.width = css(width);
      converter.style.height = css(height);
    },

    place(index, left, top, width, height) {
      const element = controls[index];
      element.style.left = css(left);
      element.style.top = css(top);
      element.style.width = css(width);
      element.style.height = css(height);
      element.devicePixels = { width, height };
      if (element.fit) {
        element.style.lineHeight = css(height);
        drawFittedText(element);
      }
      if (element.classList.contains('picture')) drawFlags(element);
    },

    setFont(index, pixels, bold, italic) {
      const element = controls[index];
      element.font = { pixels, bold, italic };
      element.style.font = fontOf(pixels / ratio, bold, italic);
    },

    measureText(pixels, bold, italic, text) {
      measuring.font = fontOf(pixels, bold, italic);
      return Math.ceil(measuring.measureText(text).width);
    },

    lineHeight(pixels, bold, italic) {
      measuring.font = fontOf(pixels, bold, italic);
      const metrics = measuring.measureText('0');
      return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
    },

    ascent(pixels, bold, italic) {
      measuring.font = fontOf(pixels, bold, italic);
      return Math.round(measuring.measureText('0').fontBoundingBoxAscent);
    },

    setCaption(index, caption) {
      controls[index].caption.textContent = caption;
    },

    showFittedText(index, pixels, text, baseline) {
      const element = controls[index];
      element.fitted = { pixels, text, baseline };
      element.classList.add('reduced');
    },

    clearFittedText(index) {
      const element = controls[index];
      element.fitted = null;
      element.classList.remove('reduced');
    },

    setVisible(index, visible) {
      controls[index].hidden = !visible;
    },

    focus(index) {
      controls[index].focus({ preventScroll: true });
    },

    showField(index, text, caret, anchor) {
      const field = controls[index];
      if (field.value !== text) field.value = text;
      field.setSelectionRange(Math.min(caret, anchor), Math.max(caret, anchor),
        caret < anchor ? 'backward' : 'forward');
    },

    setDescription(index, tooltip, description) {
      const element = controls[index];
      if (tooltip) element.title = tooltip; else element.removeAttribute('title');
      if (description) element.setAttribute('aria-description', description);
      else element.removeAttribute('aria-description');
    },

    paintButton(index, state, rgba, width, height) {
      const canvas = controls[index].states[state];
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, height), 0, 0);
    },

    // The copy event carries the text; where no copy event comes (no user
    // gesture), the asynchronous clipboard does.
    writeClipboard(text) {
      pendingCopy = text;
      copiedByEvent = false;
      try {
        currentDocument().execCommand('copy');
      } catch (error) {
        // no copy event here: the clipboard API below
      }
      pendingCopy = null;
      if (!copiedByEvent && navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(text).catch(() => {});
    },

    clipboardReadable() {
      return Boolean(navigator.clipboard && navigator.clipboard.readText);
    },

    // The desktop's warning sound, which a page has not: a short, soft
    // tone. A browser lets a page sound once the person has used it, as a
    // paste does; where it cannot, the refusal stays silent.
    beep() {
      try {
        sound = sound || new AudioContext();
        const tone = sound.createOscillator();
        const volume = sound.createGain();
        const now = sound.currentTime;
        tone.frequency.value = 880;
        volume.gain.setValueAtTime(0.08, now);
        volume.gain.exponentialRampToValueAtTime(0.0001, now + 0.12);
        tone.connect(volume).connect(sound.destination);
        tone.start(now);
        tone.stop(now + 0.12);
      } catch (error) {
        // No audio here.
      }
    },

    beginMenu(which) {
      menus[which].replaceChildren();
    },

    addMenuItem(which, command, text, keys, enabled, separatorBefore) {
      const menu = menus[which];
      if (separatorBefore) {
        const separator = document.createElement('div');
        separator.className = 'separator';
        separator.setAttribute('role', 'separator');
        menu.append(separator);
      }
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.dataset.command = command;
      item.tabIndex = -1;
      item.disabled = !enabled;
      if (!enabled) item.setAttribute('aria-disabled', 'true');
      const label = document.createElement('span');
      label.className = 'text';
      // "Cu&t": the letter after the ampersand is the item's key, underlined.
      const mark = text.search(/&[^&]/);
      const plain = (part) => part.replace(/&&/g, '&');
      if (mark >= 0) {
        const key = document.createElement('u');
        key.textContent = text[mark + 1];
        label.append(plain(text.slice(0, mark)), key, plain(text.slice(mark + 2)));
        item.dataset.accessKey = text[mark + 1].toLocaleLowerCase();
        item.accessKey = text[mark + 1];
      } else {
        label.textContent = plain(text);
      }
      item.append(label);
      if (keys) {
        const shortcut = document.createElement('span');
        shortcut.className = 'keys';
        shortcut.textContent = keys;
        item.append(shortcut);
        item.setAttribute('aria-keyshortcuts', keys.replace(/Ctrl/g, 'Control'));
      }
      item.addEventListener('click', () => runMenuItem(item));
      menu.append(item);
    },

    openMenu(which, owner, x, y) {
      const menu = menus[which];
      closeMenu(false);
      openMenu = { menu, owner };
      menu.hidden = false;
      const view = currentDocument().defaultView;
      const width = menu.offsetWidth;
      const height = menu.offsetHeight;
      menu.style.left = `${Math.max(0, Math.min(x, view.innerWidth - width))}px`;
      menu.style.top = `${Math.max(0, Math.min(y, view.innerHeight - height))}px`;
      const first = menu.querySelector('[role=menuitem]:not(:disabled)');
      (first || menu).focus({ preventScroll: true });
    },

    setPinTexts(pin, pinTooltip, unpin, unpinTooltip) {
      Object.assign(pinTexts, { pin, pinTooltip, unpin, unpinTooltip });
      showPinState();
    },

    showError(caption, message) {
      const active = currentDocument().activeElement;
      if (active && active.classList.contains('field')) errorOwner = active;
      closeMenu(false);
      errorCaption.textContent = caption;
      errorText.textContent = message;
      if (!errorBox.open) errorBox.showModal();
      errorOk.focus();
    },
  };
  globalThis.zelkFace = face;

  // Where a menu opens: at the pointer, or below the control for the menu
  // key (or Shift+F10), which has no pointer position.
  function menuPosition(element, event) {
    if (event.button === 2 || event.clientX !== 0 || event.clientY !== 0) return { x: event.clientX, y: event.clientY };
    const box = element.getBoundingClientRect();
    return { x: box.left, y: box.bottom };
  }

  // --- drawing the page's own pictures ------------------------------------
  function drawFittedText(label) {
    const canvas = label.fit;
    const size = label.devicePixels;
    if (!size) return;
    canvas.width = label.fitted ? size.width : 0;
    canvas.height = label.fitted ? size.height : 0;
    canvas.style.width = css(canvas.width);
    canvas.style.height = css(canvas.height);
    if (!label.fitted) return;
    const context = canvas.getContext('2d');
    const font = label.font || { bold: false, italic: false };
    context.font = fontOf(label.fitted.pixels, font.bold, font.italic);
    context.fillStyle = getComputedStyle(label).color;
    context.textAlign = 'right';
    context.textBaseline = 'alphabetic';
    context.fillText(label.fitted.text, size.width, label.fitted.baseline);
  }

  // The picture stretched without smoothing, pixel for device pixel.
  function drawFlags(canvas) {
    const size = canvas.devicePixels;
    if (!size) return;
    const draw = () => {
      canvas.width = size.width;
      canvas.height = size.height;
      const context = canvas.getContext('2d');
      context.imageSmoothingEnabled = false;
      context.drawImage(flagsPicture, 0, 0, size.width, size.height);
    };
    if (flagsPicture.complete && flagsPicture.naturalWidth > 0) draw();
    else flagsPicture.addEventListener('load', draw, { once: true });
  }

  // --- the amount fields ---------------------------------------------------
  // The caret and selection as the browser shows them, which the pointer (or
  // a script) may have moved since the controller last showed its own.
  function sendSelection(field, index) {
    const start = field.selectionStart;
    const end = field.selectionEnd;
    if (start === null || end === null) return;
    const backward = field.selectionDirection === 'backward';
    call('zelk_select', [index, backward ? end : start, backward ? start : end]);
  }

  function wireField(field, index) {
    let keyWithoutText = false;

    field.addEventListener('keydown', (event) => {
      // An input method's or an on-screen keyboard's key: its text (or its
      // deletion) comes as an input event.
      keyWithoutText = event.isComposing || event.keyCode === 229 || event.key === 'Unidentified';
      if (keyWithoutText) return;
      sendSelection(field, index);
      const result = call('zelk_field_key', [index, event.key, event.code, modifiers(event)], 'number');
      // 0 taken; 1 the window's and the browser's (Tab moves on); 2 a paste,
      // whose paste event brings the text.
      if (result === 0) event.preventDefault();
      scheduleDescriptions();
    });

    // Every change of the text goes through the controller: the browser's own
    // editing (autocorrect, drag and drop, its undo, a replacement) never
    // changes the field behind its back.
    field.addEventListener('beforeinput', (event) => {
      event.preventDefault();
      sendSelection(field, index);
      const type = event.inputType;
      if (type === 'insertText' && event.data) {
        call('zelk_type', [index, event.data]);
      } else if (keyWithoutText && type === 'deleteContentBackward') {
        call('zelk_field_key', [index, 'Backspace', '', 0], 'number');
      } else if (keyWithoutText && type === 'deleteContentForward') {
        call('zelk_field_key', [index, 'Delete', '', 0], 'number');
      }
      keyWithoutText = false;
      scheduleDescriptions();
    });
    // What could not be refused (an input method's composition) is undone.
    field.addEventListener('input', () => call('zelk_restore', [index]));
    field.addEventListener('compositionend', (event) => {
      if (event.data) call('zelk_type', [index, event.data]);
      call('zelk_restore', [index]);
    });

    field.addEventListener('paste', (event) => {
      event.preventDefault();
      const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      sendSelection(field, index);
      call('zelk_paste', [index, text]);
      scheduleDescriptions();
    });
    field.addEventListener('cut', (event) => event.preventDefault());
    field.addEventListener('dragstart', (event) => event.preventDefault());
    field.addEventListener('drop', (event) => event.preventDefault());
    field.addEventListener('dragover', (event) => {
      if (event.dataTransfer) event.dataTransfer.dropEffect = 'none';
    });

    field.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      sendSelection(field, index);
      const at = menuPosition(field, event);
      call('zelk_context_menu', [index, at.x, at.y]);
    });

    field.addEventListener('pointerdown', () => {
      if (currentDocument().activeElement !== field) nextEntry = ENTRY.Click;
    });
    field.addEventListener('focus', () => {
      let entry = nextEntry === null ? ENTRY.Other : nextEntry;
      if (field.leftWithWindow) entry = ENTRY.WindowActivation;
      field.leftWithWindow = false;
      nextEntry = null;
      call('zelk_focus_in', [index, entry]);
    });
    field.addEventListener('blur', () => {
      const doc = currentDocument();
      // The window, the error box or the menu takes the focus for a while and
      // gives it back.
      const away = !doc.hasFocus() || errorBox.open;
      field.leftWithWindow = away;
      call('zelk_focus_out', [index, away ? 1 : 0]);
      sendSelection(field, index);
    });
    for (const type of ['select', 'pointerup', 'mouseup']) field.addEventListener(type, () => sendSelection(field, index));
    field.selectionIndex = index;
  }

  // --- the window's keys and the document's events --------------------------
  function wireDocument(doc) {
    doc.addEventListener('keydown', (event) => {
      if (openMenu || errorBox.open || event.isComposing) return;
      if (call('zelk_window_key', [event.key, event.code, modifiers(event)], 'number') === 1) {
        event.preventDefault();
        event.stopPropagation();
        scheduleDescriptions();
      }
    }, true);
    doc.addEventListener('selectionchange', () => {
      const active = doc.activeElement;
      if (active && active.classList && active.classList.contains('field'))
        sendSelection(active, active.selectionIndex);
    });
    doc.addEventListener('copy', (event) => {
      if (pendingCopy === null) return;
      event.clipboardData.setData('text/plain', pendingCopy);
      copiedByEvent = true;
      event.preventDefault();
    });
    doc.addEventListener('pointerdown', (event) => {
      if (openMenu && !openMenu.menu.contains(event.target)) closeMenu(true);
    }, true);
  }

  // A field that had the focus when its window went to the background gets
  // it back as it was.
  function wireWindow(view) {
    view.addEventListener('blur', () => {
      const active = view.document.activeElement;
      if (active && active.classList && active.classList.contains('field')) active.leftWithWindow = true;
    });
  }

  // --- the menus ----------------------------------------------------------
  function closeMenu(giveFocusBack) {
    if (!openMenu) return null;
    const closing = openMenu;
    openMenu = null;
    closing.menu.hidden = true;
    const owner = controls[closing.owner];
    if (giveFocusBack && owner && owner.classList.contains('field')) {
      nextEntry = ENTRY.PopupClosed;
      owner.focus({ preventScroll: true });
      nextEntry = null;
    }
    return closing;
  }

  function runMenuItem(item) {
    if (item.disabled) return;
    const closing = closeMenu(true);
    if (!closing) return;
    const command = item.dataset.command;
    const owner = closing.owner;
    if (command === 'CopyResult') {
      call('zelk_copy_result', []);
    } else if (command === 'Paste') {
      const pasteText = (text, readable) => {
        call('zelk_menu_paste', [owner, text, readable ? 1 : 0]);
        scheduleDescriptions();
      };
      if (navigator.clipboard && navigator.clipboard.readText)
        navigator.clipboard.readText().then((text) => pasteText(text, true), () => pasteText('', false));
      else pasteText('', false);
      return;
    } else {
      call('zelk_field_command', [owner, command]);
    }
    scheduleDescriptions();
  }

  for (const menu of menus) {
    menu.addEventListener('keydown', (event) => {
      event.stopPropagation();
      const items = [...menu.querySelectorAll('[role=menuitem]:not(:disabled)')];
      const at = items.indexOf(currentDocument().activeElement);
      const move = (step) => {
        if (items.length) items[(at + step + items.length) % items.length].focus();
      };
      if (event.key === 'Escape' || event.key === 'Tab') {
        event.preventDefault();
        closeMenu(true);
      } else if (event.key === 'ArrowDown') {
        event.preventDefault();
        move(1);
      } else if (event.key === 'ArrowUp') {
        event.preventDefault();
        move(at < 0 ? 0 : -1);
      } else if (event.key === 'Home' || event.key === 'End') {
        event.preventDefault();
        if (items.length) items[event.key === 'Home' ? 0 : items.length - 1].focus();
      } else if (event.key.length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey) {
        const letter = event.key.toLocaleLowerCase();
        const item = items.find((candidate) => candidate.dataset.accessKey === letter);
        event.preventDefault();
        if (item) runMenuItem(item);
      }
    });
    menu.addEventListener('focusout', (event) => {
      if (openMenu && openMenu.menu === menu && !menu.contains(event.relatedTarget) && event.relatedTarget) closeMenu(false);
    });
  }

  // --- the error box --------------------------------------------------------
  errorOk.addEventListener('click', () => errorBox.close());
  // A click beside the button (on the box or behind it) leaves the focus on
  // OK, as a message box keeps it: Return still answers the box.
  errorBox.addEventListener('mousedown', (event) => {
    if (event.target === errorOk) return;
    event.preventDefault();
    errorOk.focus();
  });
  errorBox.addEventListener('close', () => {
    const owner = errorOwner;
    errorOwner = null;
    if (owner && !owner.hidden) {
      nextEntry = ENTRY.WindowActivation;
      owner.focus({ preventScroll: true });
      nextEntry = null;
    }
  });

  // --- tooltips and descriptions, made afresh once typing pauses -----------
  let describing = 0;
  function scheduleDescriptions() {
    clearTimeout(describing);
    describing = setTimeout(() => {
      controls.forEach((element, index) => {
        if (element.classList.contains('flat') || element.classList.contains('label')) call('zelk_describe', [index]);
      });
    }, 300);
  }

  // --- staying on top: Document Picture-in-Picture --------------------------
  function showPinState() {
    const pinned = pictureInPicture !== null;
    pinButton.setAttribute('aria-label', pinned ? pinTexts.unpin : pinTexts.pin);
    pinButton.title = pinned ? pinTexts.unpinTooltip : pinTexts.pinTooltip;
    pinButton.setAttribute('aria-pressed', pinned ? 'true' : 'false');
  }

  function focusVisibleField() {
    const field = controls.find((element) => element && element.classList.contains('field') && !element.hidden);
    if (field) field.focus({ preventScroll: true });
  }

  async function pin() {
    if (pictureInPicture) {
      pictureInPicture.close();
      return;
    }
    const home = app.parentElement;
    const pip = await documentPictureInPicture.requestWindow({
      width: Math.ceil(app.offsetWidth), height: Math.ceil(app.offsetHeight),
    });
    for (const style of document.head.querySelectorAll('link[rel=stylesheet], style'))
      pip.document.head.append(style.cloneNode(true));
    pip.document.documentElement.style.cssText = root.style.cssText;
    pip.document.body.className = 'pinned';
    pip.document.body.append(app);
    pictureInPicture = pip;
    wireDocument(pip.document);
    wireWindow(pip);
    relayout(pip);
    watchRatio(pip);
    showPinState();
    focusVisibleField();
    pip.addEventListener('pagehide', () => {
      home.append(app);
      pictureInPicture = null;
      showPinState();
      relayout(window);
      watchRatio(window);
      focusVisibleField();
    }, { once: true });
  }

  if ('documentPictureInPicture' in window) {
    pinButton.hidden = false;
    pinButton.addEventListener('click', () => pin().catch(() => {}));
  } else {
    pinButton.remove();
  }

  // --- the device pixel ratio, and a touch screen's room ---------------------
  // On a touch screen the window is drawn as large as the page leaves it
  // room for (the width inside the page's margins and the window's border);
  // 0 elsewhere, and in the always-on-top window, which is the window's size.
  let room = 0;
  function touchRoom(view) {
    if (view !== window || !view.matchMedia('(pointer: coarse)').matches) return 0;
    const home = app.parentElement;
    const style = view.getComputedStyle(home);
    const border = app.offsetWidth - app.clientWidth;
    return Math.max(0, Math.floor(home.clientWidth - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight) - border));
  }

  function relayout(view) {
    ratio = view.devicePixelRatio || 1;
    room = touchRoom(view);
    root.style.setProperty('--device-pixel', `${1 / ratio}px`);
    call('zelk_layout', [ratio, room]);
  }

  // The ratio changes with the screen and with the zoom; the media query
  // says so, and a resize comes with it on most browsers.
  let ratioQuery = null;
  function watchRatio(view) {
    if (ratioQuery) ratioQuery.removeEventListener('change', ratioChanged);
    ratioQuery = view.matchMedia(`(resolution: ${view.devicePixelRatio}dppx)`);
    ratioQuery.addEventListener('change', ratioChanged);
    if (!view.zelkWatched) {
      view.zelkWatched = true;
      view.addEventListener('resize', () => ratioChanged());
    }
  }

  function ratioChanged() {
    const view = currentDocument().defaultView;
    if ((view.devicePixelRatio || 1) === ratio && touchRoom(view) === room) return;
    relayout(view);
    watchRatio(view);
  }

  // --- the locale's separators ------------------------------------------------
  function part(parts, type) {
    const found = parts.find((candidate) => candidate.type === type);
    return found ? found.value : '';
  }

  function localeSeparators() {
    const sample = 1234567.5;
    const number = new Intl.NumberFormat(undefined, { useGrouping: true, minimumFractionDigits: 1 }).formatToParts(sample);
    const money = new Intl.NumberFormat(undefined, { style: 'currency', currency: 'EUR', useGrouping: true })
      .formatToParts(sample);
    return { decimal: part(money, 'decimal') || part(number, 'decimal'), thousands: part(number, 'group'),
      monetaryThousands: part(money, 'group') };
  }

  // --- start ------------------------------------------------------------------
  // Read while the module compiles: the locale's number formats are slow to
  // make the first time (some 10 ms of the browser's locale data).
  let separators = null;
  let languages = '';
  function readLocale() {
    separators = localeSeparators();
    languages = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''])
      .join('\n');
  }

  function start(loaded) {
    module = loaded;
    wireDocument(document);
    if (!separators) readLocale();
    root.style.setProperty('--device-pixel', `${1 / ratio}px`);
    room = touchRoom(window);
    call('zelk_start', [languages, separators.decimal, separators.thousands, separators.monetaryThousands, ratio,
      room], 'number');
    watchRatio(window);
    // The reduced results are drawn in the text colour of the moment.
    window.matchMedia('(forced-colors: active)').addEventListener('change', () => relayout(currentDocument().defaultView));
    wireWindow(window);
    scheduleDescriptions();
    const active = currentDocument().activeElement;
    if (!active || !active.classList.contains('field')) focusVisibleField();
    root.dataset.state = 'ready';
    registerWorker();
  }

  // The worker caches the page for the next visit; registered once this
  // one can be typed into, its fetches do not delay the start.
  function registerWorker() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }

  // A browser that cannot run the module (no WebAssembly, or none of its
  // exceptions) says so in the box; the catalogue's words are in the module.
  function failed() {
    root.dataset.state = 'failed';
    errorText.textContent = 'This browser cannot run the converter: it needs WebAssembly with exceptions ' +
      '(Chrome or Edge 95, Firefox 100, Safari 15.2 or later).';
    if (!errorBox.open) errorBox.showModal();
  }

  try {
    const loading = ZelkModule({ onAbort: failed });
    readLocale();
    loading.then(start, failed);
  } catch (error) {
    failed();
  }
})();
