// The page's side of the browser backend (web_backend.cpp calls into
// `countupBackend`). The program's windows become parts of the page: each one a
// canvas of its own, placed on the program's "screen" that is scaled to fit the
// browser window. Input is queued here until the program asks for it, so what a
// child does while a sound cue holds the program is handled afterwards, in order.
// The numbers exchanged with the backend are countupProtocol's
// (page_protocol.def).
//
// The backend knows windows, input, the canvas and sound, nothing of the page
// around them. It meets the program's page on Emscripten's `Module` and only
// there, in both directions:
//
// Module.page, made by the program's page before countup.js runs, holds what
// the backend takes from it:
//   screen         the element the program's screen is drawn in, sized and
//                  scaled here; the page styles it and what is put in it
//                  (.window, .framed, .title-bar, .close, canvas; .crisp and
//                  .hand on the screen itself)
//   message        a <dialog> holding a .message-title, a .message-text and
//                  the button that closes it: the program's message box
//   firstFrame()   called once, when the program's first pixels are on a canvas
//   windowShown()  called whenever one of the program's windows comes up
//   crowded(yes)   called whenever the screen is fitted anew: whether the
//                  narrowest thing a child taps is shown thinner than a finger
//                  where turning the device sideways would make it wider
//   announce(words) called with what a screen reader should say politely, as
//                  a sighted child sees it happen; the same words may come twice
// Module.backend, made here, holds what the page may ask of the backend:
//   close()        the program has ended or failed: its windows go, input is
//                  no longer taken and sound stops
var countupBackend = (function () {
  'use strict';
  var host = Module.page;
  var EVENT = countupProtocol.event;
  var KEY = countupProtocol.key;
  // Until the program says, the screen has the usual size, as the page drew it
  // before the program ran.
  var screenWidth = 800;
  var screenHeight = 600;
  // The frame drawn around a framed window: a border and a title bar.
  var border = 2;
  var titleBar = 24;

  var screen = host.screen;
  var windows = new Map();
  var nextId = 1;
  var topZ = 1;
  var queue = [];
  var waiter = null;
  var dialogOpen = false;
  var ended = false;
  var scale = 1;
  var audio = null;
  var source = null;
  var firstFrame = true;
  var backend = { screenWidth: screenWidth, screenHeight: screenHeight };

  // The narrowest thing a child taps, in screen pixels, and the width a finger
  // needs, in CSS pixels.
  var smallestTarget = 0;
  var fingerWidth = 24;

  function fit() {
    var s = Math.min(window.innerWidth / screenWidth, window.innerHeight / screenHeight);
    if (!(s > 0)) s = 1;
    // Turned sideways, an upright phone gives the screen more room; until it is,
    // a picture asks for it.
    var sideways = Math.min(window.innerHeight / screenWidth, window.innerWidth / screenHeight);
    host.crowded(smallestTarget * s < fingerWidth && sideways > s);
    scale = s;
    var left = Math.max(0, (window.innerWidth - screenWidth * s) / 2);
    var top = Math.max(0, (window.innerHeight - screenHeight * s) / 2);
    screen.style.transform = 'translate(' + left + 'px,' + top + 'px) scale(' + s + ')';
    // At a whole number of device pixels per picture pixel the pictures stay
    // sharp; between them smoothing looks better than uneven blocks.
    var device = s * (window.devicePixelRatio || 1);
    screen.classList.toggle('crisp', Math.abs(device - Math.round(device)) < 0.001);
  }
  window.addEventListener('resize', fit);
  fit();

  backend.setScreen = function (width, height, smallest) {
    smallestTarget = smallest;
    screenWidth = backend.screenWidth = width;
    screenHeight = backend.screenHeight = height;
    screen.style.width = width + 'px';
    screen.style.height = height + 'px';
    fit();
  };

  function push(ev) {
    if (ended) return;
    var last = queue[queue.length - 1];
    // Only the latest position matters while the program is busy.
    if (ev.kind === EVENT.MouseMove && last && last.kind === EVENT.MouseMove && last.window === ev.window) {
      queue.pop();
    }
    queue.push(ev);
    if (waiter) {
      var wake = waiter;
      waiter = null;
      wake(1);
    }
  }

  function screenPoint(e) {
    var r = screen.getBoundingClientRect();
    return { x: Math.floor((e.clientX - r.left) / scale), y: Math.floor((e.clientY - r.top) / scale) };
  }

  function pointerEvent(kind, w, e) {
    var r = w.canvas.getBoundingClientRect();
    var s = screenPoint(e);
    return {
      kind: kind, window: w.id,
      x: Math.floor((e.clientX - r.left) * w.canvas.width / r.width),
      y: Math.floor((e.clientY - r.top) * w.canvas.height / r.height),
      button: e.button < 0 ? 0 : e.button, screenX: s.x, screenY: s.y,
      time: Math.round(e.timeStamp)
    };
  }

  // ------------------------------------------------------------ controls for assistive technology

  // The controls of the window that takes the keys, each a real button over its
  // zone: what a screen reader reads, a switch steps through and Tab visits,
  // in reading order, and nothing of the page before them. They are
  // transparent and let the pointer through: a mouse or a finger still meets
  // the canvas, and the focus is shown by the program's own ring (drawn into
  // its pictures, with the contrast the program checks), never twice.
  //
  // Keyboard focus and screen-reader focus are one: a button that takes the
  // page's focus moves the program's there, and where the program moves its
  // focus (to the reward once a sum is solved) the page's follows. Pressing a
  // button (Enter, Space, a screen reader's double tap, a switch) reaches the
  // program as one press of its control, with the same double-click rule.
  var controls = { window: 0, layer: null, buttons: [], keys: '', focused: -1, ring: false };
  var pendingControls = null;
  // While the page itself moves the focus to follow the program.
  var following = false;

  function sendFocus(index, activate, time) {
    if (dialogOpen) return;
    var c = index >= 0 ? controls.buttons[index].control : null;
    push({
      kind: EVENT.FocusControl, window: controls.window, control: index, activate: activate ? 1 : 0,
      x: c ? Math.floor(c.left + c.width / 2) : 0, y: c ? Math.floor(c.top + c.height / 2) : 0,
      time: Math.round(time || performance.now())
    });
  }

  function makeButton(index) {
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'control';
    button.addEventListener('focus', function () {
      if (!following) sendFocus(index, false);
    });
    // Enter and Space reach the program as keys (below); a click here is a
    // press from something else: a screen reader, a switch, a voice command.
    button.addEventListener('click', function (e) {
      e.preventDefault();
      sendFocus(index, true, e.timeStamp);
    });
    return button;
  }

  backend.controlsBegin = function (window) { pendingControls = { window: window, list: [] }; };
  backend.control = function (left, top, width, height, name, toggle, pressed) {
    pendingControls.list.push({ left: left, top: top, width: width, height: height, name: name, toggle: toggle,
                                pressed: pressed });
  };

  function dropControls() {
    if (!controls.layer) return;
    following = true;
    controls.layer.remove();
    following = false;
    controls.layer = null;
    controls.buttons = [];
    controls.keys = '';
  }

  backend.controlsEnd = function (focused, ring) {
    var next = pendingControls;
    pendingControls = null;
    var w = windows.get(next.window);
    if (!w) {
      dropControls();
      controls.window = 0;
      return;
    }
    // The same controls keep their buttons, so that the one with the focus
    // keeps it; other controls (another window, the reward's "next sum" come or
    // gone) get new ones, read out anew when the focus comes to them.
    var keys = next.list.map(function (c) {
      return [c.name, c.left, c.top, c.width, c.height].join('|');
    }).join('\n');
    if (controls.window !== next.window || controls.keys !== keys || !controls.layer) {
      dropControls();
      var layer = document.createElement('div');
      layer.className = 'controls';
      // A framed window's pictures start below its title bar.
      layer.style.top = (w.framed ? titleBar : 0) + 'px';
      next.list.forEach(function (c, i) {
        var button = makeButton(i);
        button.style.left = c.left + 'px';
        button.style.top = c.top + 'px';
        button.style.width = c.width + 'px';
        button.style.height = c.height + 'px';
        layer.appendChild(button);
        controls.buttons.push(button);
      });
      w.element.appendChild(layer);
      controls.layer = layer;
      controls.keys = keys;
      controls.window = next.window;
      // The buttons stand for the pictures now.
      w.canvas.setAttribute('aria-hidden', 'true');
    }
    next.list.forEach(function (c, i) {
      var button = controls.buttons[i];
      button.control = c;
      button.setAttribute('aria-label', c.name);
      if (c.toggle) {
        button.setAttribute('aria-pressed', c.pressed ? 'true' : 'false');
      } else {
        button.removeAttribute('aria-pressed');
      }
    });
    controls.focused = focused;
    controls.ring = ring;
    var button = controls.buttons[focused];
    if (ring && button && document.activeElement !== button && !dialogOpen) {
      following = true;
      button.focus({ preventScroll: true });
      following = false;
    }
  };

  // The index of the control whose button has the page's focus, or -1.
  function focusedControl() { return controls.buttons.indexOf(document.activeElement); }

  // Once the page's focus leaves the buttons for something else of the page
  // (or the browser's own bars), the program's ring goes, as after a click.
  document.addEventListener('focusout', function (e) {
    if (following || controls.buttons.indexOf(e.target) < 0) return;
    if (controls.buttons.indexOf(e.relatedTarget) >= 0) return;
    sendFocus(-1, false);
  });

  // ------------------------------------------------------------ what a screen reader is told

  backend.announce = function (words) { host.announce(words); };

  // The groups of pictures a child counts: a named group each, holding one
  // named picture per thing drawn, over where it is drawn, so that a screen
  // reader steps (or a finger explores) from one to the next. Not a list: a
  // list is announced with its number of items, which is the answer.
  var pendingGroups = null;
  backend.groupsBegin = function (window) { pendingGroups = { window: window, groups: [] }; };
  backend.group = function (name, picture) { pendingGroups.groups.push({ name: name, picture: picture, places: [] }); };
  backend.groupPicture = function (left, top, width, height) {
    var groups = pendingGroups.groups;
    groups[groups.length - 1].places.push({ left: left, top: top, width: width, height: height });
  };
  backend.groupsEnd = function () {
    var next = pendingGroups;
    pendingGroups = null;
    var w = windows.get(next.window);
    if (!w) return;
    if (w.pictures) w.pictures.remove();
    w.pictures = null;
    if (next.groups.length === 0) return;
    var holder = document.createElement('div');
    holder.className = 'pictures';
    holder.style.top = (w.framed ? titleBar : 0) + 'px';
    next.groups.forEach(function (g) {
      var group = document.createElement('div');
      group.setAttribute('role', 'group');
      group.setAttribute('aria-label', g.name);
      g.places.forEach(function (p) {
        var picture = document.createElement('span');
        picture.setAttribute('role', 'img');
        picture.setAttribute('aria-label', g.picture);
        picture.style.left = p.left + 'px';
        picture.style.top = p.top + 'px';
        picture.style.width = p.width + 'px';
        picture.style.height = p.height + 'px';
        group.appendChild(picture);
      });
      holder.appendChild(group);
    });
    // Before the controls: read from the top of the screen down, the pictures
    // come before the keypad under them.
    w.element.insertBefore(holder, w.canvas.nextSibling);
    w.pictures = holder;
  };

  function raise(w) { w.element.style.zIndex = String(++topZ); }

  function moveTo(w, x, y) {
    // A window can be dragged partly off the screen, but its title bar stays in
    // reach, so it can always be dragged back.
    if (w.framed) {
      x = Math.min(Math.max(x, 48 - w.outerWidth), screenWidth - 48);
      y = Math.min(Math.max(y, 0), screenHeight - titleBar - border);
    }
    w.x = x;
    w.y = y;
    w.element.style.left = x + 'px';
    w.element.style.top = y + 'px';
  }

  function makeDraggable(w, bar) {
    var start = null;
    bar.addEventListener('pointerdown', function (e) {
      if (e.button !== 0 || e.target !== bar && e.target !== w.titleText) return;
      raise(w);
      bar.setPointerCapture(e.pointerId);
      start = { clientX: e.clientX, clientY: e.clientY, x: w.x, y: w.y };
      e.preventDefault();
    });
    bar.addEventListener('pointermove', function (e) {
      if (!start) return;
      // The window follows the pointer's own path, rounded once: rounding both
      // ends on their own is a pixel off where a browser gives whole page pixels.
      moveTo(w, start.x + Math.round((e.clientX - start.clientX) / scale),
             start.y + Math.round((e.clientY - start.clientY) / scale));
    });
    var stop = function () { start = null; };
    bar.addEventListener('pointerup', stop);
    bar.addEventListener('pointercancel', stop);
  }

  backend.createWindow = function (title, width, height, framed, outer, main) {
    var id = nextId++;
    var element = document.createElement('div');
    element.className = framed ? 'window framed' : 'window';
    element.hidden = true;
    element.dataset.window = String(id);
    var clientWidth = width;
    var clientHeight = height;
    if (framed && outer) {
      clientWidth = Math.max(1, width - 2 * border);
      clientHeight = Math.max(1, height - 2 * border - titleBar);
    }
    var w = {
      id: id, element: element, framed: framed, x: 0, y: 0, placed: false,
      outerWidth: clientWidth + (framed ? 2 * border : 0),
      outerHeight: clientHeight + (framed ? 2 * border + titleBar : 0)
    };
    if (framed) {
      var bar = document.createElement('div');
      bar.className = 'title-bar';
      w.titleText = document.createElement('span');
      w.titleText.textContent = title;
      var close = document.createElement('button');
      close.className = 'close';
      close.type = 'button';
      close.title = 'Close';
      // For the pointer only: the keyboard and a screen reader reach the
      // window's close among its controls, named in the child's language.
      close.tabIndex = -1;
      close.setAttribute('aria-hidden', 'true');
      close.textContent = '\u00d7';
      close.addEventListener('click', function () {
        if (!dialogOpen) push({ kind: EVENT.CloseRequest, window: id });
      });
      bar.appendChild(w.titleText);
      bar.appendChild(close);
      element.appendChild(bar);
      makeDraggable(w, bar);
      element.setAttribute('role', 'dialog');
      element.setAttribute('aria-label', title);
    }
    if (main) {
      document.title = title;
      element.dataset.main = '1';
    }
    element.dataset.title = title;
    var canvas = document.createElement('canvas');
    canvas.width = clientWidth;
    canvas.height = clientHeight;
    w.canvas = canvas;
    w.context = canvas.getContext('2d');
    element.appendChild(canvas);
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (dialogOpen) return;
      raise(w);
      // The release belongs to the window that got the press, wherever it lands.
      canvas.setPointerCapture(e.pointerId);
      push(pointerEvent(EVENT.MouseDown, w, e));
    });
    canvas.addEventListener('pointerup', function (e) {
      if (!dialogOpen) push(pointerEvent(EVENT.MouseUp, w, e));
    });
    canvas.addEventListener('pointermove', function (e) {
      if (!dialogOpen) push(pointerEvent(EVENT.MouseMove, w, e));
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    screen.appendChild(element);
    windows.set(id, w);
    return id;
  };

  backend.destroyWindow = function (id) {
    var w = windows.get(id);
    if (!w) return;
    if (controls.window === id) {
      dropControls();
      controls.window = 0;
    }
    w.element.remove();
    windows.delete(id);
    queue = queue.filter(function (ev) { return ev.window !== id; });
  };

  backend.showWindow = function (id, place) {
    var w = windows.get(id);
    if (!w) return;
    if (!w.placed) {
      w.placed = true;
      if (place) moveTo(w, place.x, place.y);
    }
    w.element.hidden = false;
    raise(w);
    host.windowShown();
  };

  backend.hideWindow = function (id) {
    var w = windows.get(id);
    if (w) w.element.hidden = true;
  };

  backend.outerSize = function (id) {
    var w = windows.get(id);
    return w ? { width: w.outerWidth, height: w.outerHeight } : { width: 0, height: 0 };
  };

  // Pixels of the program's memory as an image, viewed, not copied:
  // putImageData copies them anyway, and copying a 2 MB frame once more cost a
  // slow device a tenth of a second before the first frame.
  function imageOf(rgba, width, height) {
    return new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
  }

  backend.putPixels = function (id, rgba, left, top, width, height) {
    var w = windows.get(id);
    if (!w) return;
    w.context.putImageData(imageOf(rgba, width, height), left, top);
    if (firstFrame) {
      firstFrame = false;
      host.firstFrame();
    }
  };

  backend.setIcon = function (rgba, width, height) {
    // The page brings its own icon, drawn by the same generator at the size a
    // browser asks for: making a PNG of the program's here would only cost a
    // slow device's processor before the menu shows.
    if (document.querySelector('link[rel=icon]')) return;
    var c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    c.getContext('2d').putImageData(imageOf(rgba, width, height), 0, 0);
    var link = document.createElement('link');
    link.rel = 'icon';
    link.href = c.toDataURL('image/png');
    document.head.appendChild(link);
  };

  backend.setHandCursor = function (hand) { screen.classList.toggle('hand', hand); };

  backend.wait = function (timeoutMs) {
    if (queue.length > 0) return Promise.resolve(1);
    return new Promise(function (resolve) {
      var timer = null;
      waiter = function (v) {
        if (timer !== null) clearTimeout(timer);
        resolve(v);
      };
      if (timeoutMs >= 0) {
        timer = setTimeout(function () {
          waiter = null;
          resolve(0);
        }, timeoutMs);
      }
    });
  };

  // An event's fields by their names in countupProtocol.field.
  var eventField = {
    Kind: 'kind', Window: 'window', X: 'x', Y: 'y', Button: 'button', Special: 'special', Text: 'text',
    Alt: 'alt', ScreenX: 'screenX', ScreenY: 'screenY', TimeMs: 'time', Control: 'control', Activate: 'activate',
    Repeat: 'repeat'
  };
  backend.takeEvent = function (fields) {
    var ev = queue.shift();
    if (!ev) return 0;
    countupProtocol.field.forEach(function (name, i) { HEAP32[(fields >> 2) + i] = ev[eventField[name]] || 0; });
    return 1;
  };

  // Key strokes as the program's layer knows them: the special keys by kind,
  // everything else by the character it types.
  var specialKeys = {
    Tab: KEY.Tab, Enter: KEY.Enter, Escape: KEY.Escape, Backspace: KEY.Backspace,
    ArrowLeft: KEY.Arrow, ArrowRight: KEY.Arrow, ArrowUp: KEY.Arrow, ArrowDown: KEY.Arrow,
    Shift: KEY.Modifier, Control: KEY.Modifier, Alt: KEY.Modifier, AltGraph: KEY.Modifier, Meta: KEY.Modifier,
    OS: KEY.Modifier, CapsLock: KEY.Modifier, NumLock: KEY.Modifier, ScrollLock: KEY.Modifier
  };
  document.addEventListener('keydown', function (e) {
    if (dialogOpen || ended || e.isComposing) return;
    // Something of the page around the program has the focus (its note's
    // button): the key is that element's.
    var target = e.target;
    if (target && target !== document.body && target !== document.documentElement && !screen.contains(target)) return;
    // Tab moves the page's focus through the buttons, in reading order, and
    // each button that takes it moves the program's focus. It is done here
    // rather than left to the browser, which in some engines (Safari's) passes
    // over buttons with Tab; past the last button, or before the first, Tab is
    // the browser's, so that the keyboard can leave the game. The first Tab
    // after a click only shows the ring again where it was, as on the desktop.
    // (WebKitGTK names Shift+Tab by its own key, but keeps Tab's code.)
    if ((e.key === 'Tab' || e.code === 'Tab' || e.keyCode === 9) && !e.ctrlKey && !e.altKey && !e.metaKey) {
      var count = controls.buttons.length;
      var at = focusedControl();
      var next = at < 0 ? (e.shiftKey ? count - 1 : 0) : at + (e.shiftKey ? -1 : 1);
      if (at >= 0 && !controls.ring) {
        sendFocus(at, false);
      } else if (next < 0 || next >= count) {
        return;
      } else {
        controls.buttons[next].focus({ preventScroll: true });
      }
      e.preventDefault();
      return;
    }
    var special = specialKeys[e.key];
    var text = 0;
    if (special === undefined) {
      var chars = Array.from(e.key);
      if (/^F\d+$/.test(e.key)) {
        special = KEY.Function;
      } else if (chars.length === 1 && !(e.ctrlKey && !e.altKey)) {
        special = KEY.None;
        text = e.key.codePointAt(0);
      } else if (chars.length === 1 && /^[a-z]$/i.test(e.key)) {
        // Ctrl with a letter types its control character, as on the desktop.
        special = KEY.None;
        text = e.key.toUpperCase().charCodeAt(0) - 64;
      } else {
        special = KEY.Other;  // Home, Ctrl with a letter and the like: strokes that type nothing
      }
    }
    // Keys the program takes should not also scroll the page or move the focus;
    // the browser's own shortcuts stay the browser's.
    if (!e.ctrlKey && !e.metaKey && special !== KEY.Function && special !== KEY.Modifier) e.preventDefault();
    push({ kind: EVENT.Key, special: special, text: text, alt: e.altKey || e.metaKey ? 1 : 0, repeat: e.repeat ? 1 : 0,
           time: Math.round(e.timeStamp) });
  });
  // Space presses a focused button when it is let go; the program had the key
  // when it went down.
  document.addEventListener('keyup', function (e) {
    if (e.key === ' ' && controls.buttons.indexOf(e.target) >= 0) e.preventDefault();
  });

  var dialog = host.message;
  backend.showMessage = function (title, text) {
    dialogOpen = true;
    dialog.querySelector('.message-title').textContent = title;
    dialog.querySelector('.message-text').textContent = text;
    return new Promise(function (resolve) {
      dialog.addEventListener('close', function () {
        dialogOpen = false;
        resolve();
      }, { once: true });
      dialog.showModal();
      dialog.querySelector('button').focus();
    });
  };

  // Browsers let a page make sound only after the user did something on it; a
  // sound made ready before that waits for the first click, tap or key. A mouse
  // press counts as doing something, but a finger counts only once it is lifted:
  // resuming on the touch's press alone leaves a tablet silent.
  function resumeAudio() {
    if (audio && audio.state === 'suspended') audio.resume().catch(function () {});
  }
  ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  backend.prepareSound = function () {
    if (!audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      try {
        audio = new Context();
      } catch (error) {
        return false;
      }
    }
    resumeAudio();
    return true;
  };

  backend.startSound = function (samples, frames, channels, rate) {
    backend.stopSound();
    if (!audio) return;
    var buffer = audio.createBuffer(channels, frames, rate);
    for (var c = 0; c < channels; c++) {
      var data = buffer.getChannelData(c);
      for (var i = 0; i < frames; i++) data[i] = samples[i * channels + c] / 32768;
    }
    source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start();
  };

  backend.stopSound = function () {
    if (!source) return;
    try {
      source.stop();
    } catch (error) {
      // never started: nothing to stop
    }
    source.disconnect();
    source = null;
  };

  backend.close = function () {
    ended = true;
    queue = [];
    backend.stopSound();
    dropControls();
    windows.forEach(function (w) { w.element.remove(); });
    windows.clear();
  };

  Module.backend = { close: backend.close };
  return backend;
})();
