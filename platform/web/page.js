// The page's side of the browser backend (web_backend.cpp calls into
// `countupPage`). The program's windows become parts of the page: each one a
// canvas of its own, placed on the program's "screen" that is scaled to fit the
// browser window. Input is queued here until the program asks for it, so what a
// child does while a sound cue holds the program is handled afterwards, in order.
// The numbers exchanged with the backend are countupProtocol's
// (page_protocol.def).
var countupPage = (function () {
  'use strict';
  var EVENT = countupProtocol.event;
  var KEY = countupProtocol.key;
  // Until the program says, a screen of the usual size keeps the loading note
  // in proportion.
  var screenWidth = 800;
  var screenHeight = 600;
  // The frame drawn around a framed window: a border and a title bar.
  var border = 2;
  var titleBar = 24;

  var screen = document.getElementById('screen');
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
  var page = { screenWidth: screenWidth, screenHeight: screenHeight, firstFrameMs: null };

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
    var turn = document.getElementById('turn');
    if (turn) turn.hidden = !(smallestTarget * s < fingerWidth && sideways > s);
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

  page.setScreen = function (width, height, smallest) {
    smallestTarget = smallest;
    screenWidth = page.screenWidth = width;
    screenHeight = page.screenHeight = height;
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

  page.createWindow = function (title, width, height, framed, outer, main) {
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
      close.setAttribute('aria-label', 'Close');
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

  page.destroyWindow = function (id) {
    var w = windows.get(id);
    if (!w) return;
    w.element.remove();
    windows.delete(id);
    queue = queue.filter(function (ev) { return ev.window !== id; });
  };

  page.showWindow = function (id, place) {
    var w = windows.get(id);
    if (!w) return;
    if (!w.placed) {
      w.placed = true;
      if (place) moveTo(w, place.x, place.y);
    }
    w.element.hidden = false;
    document.getElementById('loading').hidden = true;
    raise(w);
  };

  page.hideWindow = function (id) {
    var w = windows.get(id);
    if (w) w.element.hidden = true;
  };

  page.outerSize = function (id) {
    var w = windows.get(id);
    return w ? { width: w.outerWidth, height: w.outerHeight } : { width: 0, height: 0 };
  };

  // Pixels of the program's memory as an image, viewed, not copied:
  // putImageData copies them anyway, and copying a 2 MB frame once more cost a
  // slow device a tenth of a second before the first frame.
  function imageOf(rgba, width, height) {
    return new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
  }

  page.putPixels = function (id, rgba, left, top, width, height) {
    var w = windows.get(id);
    if (!w) return;
    w.context.putImageData(imageOf(rgba, width, height), left, top);
    if (page.firstFrameMs === null) {
      page.firstFrameMs = performance.now();
      firstFrameShown();
    }
  };

  page.setIcon = function (rgba, width, height) {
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

  // Where a file of the page is fetched from: published pages carry each file's
  // content hash in its name; index.html maps the plain names.
  page.address = function (name) { return countupAddress(name); };

  page.setHandCursor = function (hand) { screen.classList.toggle('hand', hand); };

  page.wait = function (timeoutMs) {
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
    Alt: 'alt', ScreenX: 'screenX', ScreenY: 'screenY', TimeMs: 'time'
  };
  page.takeEvent = function (fields) {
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
    push({ kind: EVENT.Key, special: special, text: text, alt: e.altKey || e.metaKey ? 1 : 0 });
  });

  var dialog = document.getElementById('message');
  page.showMessage = function (title, text) {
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

  page.prepareSound = function () {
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

  page.startSound = function (samples, frames, channels, rate) {
    page.stopSound();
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

  page.stopSound = function () {
    if (!source) return;
    try {
      source.stop();
    } catch (error) {
      // never started: nothing to stop
    }
    source.disconnect();
    source = null;
  };

  // The service worker keeps this version's files for the next visit and for
  // one without the network. It is asked for once the menu is drawn and the
  // files after it are in, so that keeping them slows no part of the first visit. Where there
  // are no service workers (a file: address, a page not served securely, a
  // private window in some browsers) the page simply loads from the server.
  function keepForOffline() {
    if (!window.countupPublished || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  }

  // What the program fetches after its first frame: asked for before it, started
  // once the frame is on the screen. The page's loader, where it has one, counts
  // their bytes on its bar.
  var later = [];
  var frameShown = false;
  var loading = window.countupLoading || null;
  var sizes = (window.countupFiles && countupFiles.later) || {};
  // A language's words for those pictures are listed with its other files.
  var languageSizes = (window.countupFiles && countupFiles.language) || {};

  function fetchIntoFiles(file) {
    var early = loading && loading.early && loading.early[file.address];
    if (early) delete loading.early[file.address];
    var got = early || (loading ? loading.fetch(file.address) : fetch(page.address(file.address)).then(function (response) {
      if (!response.ok) throw new Error(file.address + ': ' + response.status);
      return response;
    }));
    return got
      .then(function (response) { return response.arrayBuffer(); })
      .then(function (bytes) {
        var folder = file.path.substring(0, file.path.lastIndexOf('/'));
        if (folder) FS.mkdirTree(folder);
        FS.writeFile(file.path, new Uint8Array(bytes));
        return null;
      })
      .catch(function () { return file.address; });
  }

  // Starts every file not under way; one that failed before is tried again.
  function startLater() {
    if (!frameShown) return;
    var starting = later.filter(function (file) { return !file.promise || file.failed; });
    if (starting.length === 0) return;
    if (loading) {
      loading.begin(starting.reduce(function (sum, file) {
        return sum + (sizes[file.address] || languageSizes[file.address] || 0);
      }, 0));
    }
    starting.forEach(function (file) {
      file.failed = false;
      file.done = false;
      file.promise = fetchIntoFiles(file).then(function (failure) {
        file.failed = failure !== null;
        file.done = true;
        return failure;
      });
    });
  }

  function firstFrameShown() {
    // After the browser has painted the frame, not merely been handed it.
    requestAnimationFrame(function () {
      setTimeout(function () {
        frameShown = true;
        startLater();
        // Only then the offline copy, which the browser can mostly take from
        // what the page has just fetched, instead of queueing beside it.
        Promise.all(later.map(function (file) { return file.promise; })).then(keepForOffline);
      }, 0);
    });
  }

  page.fetchAfterFirstFrame = function (address, path) {
    later.push({ address: address, path: path, promise: null, failed: false, done: false });
    startLater();
  };

  // Resolves, once every file asked for is in or failed, with the addresses that
  // failed. A child who is quicker than the network sees the bar meanwhile.
  page.fetchedFiles = function () {
    frameShown = true;
    startLater();
    var all = Promise.all(later.map(function (file) { return file.promise; }));
    var note = document.getElementById('loading');
    var waiting = later.some(function (file) { return !file.done; });
    if (waiting && !ended) {
      note.classList.add('waiting');
      note.hidden = false;
    }
    return all.then(function (failures) {
      note.classList.remove('waiting');
      if (!note.classList.contains('failed')) note.hidden = true;
      return failures.filter(function (address) { return address !== null; });
    });
  };

  // The reader's languages, best first, and the one the address names.
  page.preferredLanguages = function () {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return Array.prototype.filter.call(languages, function (tag) { return !!tag; });
  };
  page.requestedLanguage = function () {
    return new URLSearchParams(location.search).get('lang') || '';
  };

  // Fetches now, before the first frame, "address<TAB>path" a line; resolves
  // with the addresses that failed. The bar grows by their bytes.
  page.fetchNow = function (list) {
    var files = list.split('\n').filter(Boolean).map(function (line) {
      var parts = line.split('\t');
      return { address: parts[0], path: parts[1] };
    });
    var bytes = (window.countupFiles && countupFiles.language) || {};
    // What the loader fetched early is on the bar already.
    var early = (loading && loading.early) || {};
    if (loading && loading.extend) {
      loading.extend(files.reduce(function (sum, file) {
        return sum + (early[file.address] ? 0 : bytes[file.address] || 0);
      }, 0));
    }
    return Promise.all(files.map(fetchIntoFiles)).then(function (failures) {
      return failures.filter(function (address) { return address !== null; });
    });
  };

  page.language = 'en';
  page.setLanguage = function (code) {
    page.language = code;
    document.documentElement.lang = code.replace('_', '-');
    document.documentElement.dir = window.countupTexts ? countupTexts.direction(code) : 'ltr';
    if (window.countupTexts) countupTexts.use(code);
  };
  // One of the page's own sentences in its language.
  page.said = function (english) { return window.countupTexts ? countupTexts.say(english) : english; };

  page.ended = function (message) {
    ended = true;
    queue = [];
    page.stopSound();
    windows.forEach(function (w) { w.element.remove(); });
    windows.clear();
    document.getElementById('loading').hidden = true;
    var note = document.getElementById('ended');
    if (message) note.querySelector('.ended-detail').textContent = message;
    note.hidden = false;
  };

  return page;
})();


Module.locateFile = function (name, folder) { return folder + countupPage.address(name); };

Module.onAbort = function () {
  countupPage.ended(countupPage.said('countup stopped because of an error. Reload the page to play again.'));
};
