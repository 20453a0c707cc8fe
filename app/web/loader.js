// countup's page around the program: its own sentences in the child's language,
// the loading bar, what is fetched when, the program's files, the offline copy
// and the note once the program has ended. The build writes this file into
// index.html (page.cmake), after language_guess.js: a script of its own would
// cost a slow connection a round trip before the code is even asked for.
//
// It meets the browser backend (platform/web/page.js) on Emscripten's
// `Module`, made here before countup.js is run: Module.page holds what the
// backend takes (page.js says what) and what the program's entry asks of its
// page (program_page.cpp), and Module.backend is the backend's.
(function () {
  'use strict';
  // The page's files and their sizes, written in by the build: what the first
  // frame needs, what comes after it, and each language's words and messages.
  var files = /*@COUNTUP_FILES@*/ { first: {}, later: {}, language: {} };
  var note = document.getElementById('loading');
  var page = { screen: document.getElementById('screen'), message: document.getElementById('message'),
               firstFrameMs: null };

  // ------------------------------------------------------------ the page's sentences

  // The page's own sentences (those marked data-text, data-label, and those its
  // scripts write) in the language the program chose. Before the program has
  // chosen, the loader's sentences follow a first guess from the same wishes.
  var texts = (function () {
    // Written in by the build from po/: { code: { English: translation } }.
    var table = /*@COUNTUP_TEXTS@*/ {};
    var chosen = {};
    // The language the page's sentences are in now.
    var current = 'en';
    // Languages whose words run from right to left.
    var rightToLeft = ['ar', 'he', 'fa', 'ur'];
    return {
      available: Object.keys(table),
      direction: function (code) { return rightToLeft.indexOf(code.split('_')[0]) >= 0 ? 'rtl' : 'ltr'; },
      say: function (english) { return chosen[english] || english; },
      use: function (code) {
        // The program nearly always chooses the language guessed here; writing the
        // same sentences again would only cost a slow device a new layout.
        if (code === current) return;
        current = code;
        chosen = table[code] || {};
        document.querySelectorAll('[data-text]').forEach(function (element) {
          if (!element.dataset.text) element.dataset.text = element.textContent;
          element.textContent = texts.say(element.dataset.text);
        });
        document.querySelectorAll('[data-label]').forEach(function (element) {
          if (!element.dataset.label) element.dataset.label = element.getAttribute('aria-label');
          element.setAttribute('aria-label', texts.say(element.dataset.label));
        });
      }
    };
  })();

  // The reader's languages, best first, and the one the address names: a
  // school's link that always opens countup in one language.
  page.preferredLanguages = function () {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return Array.prototype.filter.call(languages, function (tag) { return !!tag; });
  };
  page.requestedLanguage = function () {
    return new URLSearchParams(location.search).get('lang') || '';
  };

  // The page speaks `code` (a catalogue's code, "pt_BR"): its language, its
  // writing direction and its own sentences.
  page.setLanguage = function (code) {
    document.documentElement.lang = code.replace('_', '-');
    document.documentElement.dir = texts.direction(code);
    texts.use(code);
  };
  // One of the page's own sentences in its language.
  page.said = texts.say;

  // The language the program will choose from the same wishes by the same rule,
  // so that its words are fetched beside the code and the loading note reads in
  // it; English needs nothing.
  page.guess = function (requested, languages, available) {
    return requested ? languageGuess.requested(requested, available) : languageGuess.preferred(languages, available);
  };
  var guess = page.guess(page.requestedLanguage(), page.preferredLanguages(), texts.available).code;
  if (guess !== 'en') page.setLanguage(guess);

  // ------------------------------------------------------------ what a screen reader says

  // The page's two live regions, in it from the start (a region added later
  // may go unheard): the polite one for what happens in the game, the alert
  // for what stops it. A region says what is written into it, so the words
  // are written a frame after it was emptied: the same words twice (two right
  // sums in a row) are said twice, and what comes within one frame is said
  // together rather than the last alone.
  function liveRegion(element) {
    var waiting = [];
    return function (words) {
      if (!words) return;
      if (waiting.length === 0) {
        element.textContent = '';
        requestAnimationFrame(function () {
          element.textContent = waiting.join(' ');
          waiting = [];
        });
      }
      waiting.push(words);
    };
  }
  page.announce = liveRegion(document.getElementById('said'));
  var alarm = liveRegion(document.getElementById('alert'));

  // ------------------------------------------------------------ the loading bar

  // Loads countup.js and countup.wasm, showing how many of their bytes are in.
  // A file that cannot be fetched ends in a sentence on the page, not a
  // "Loading" that never ends.
  var loading = (function () {
    var bar = note.querySelector('.bar');
    var fill = note.querySelector('.fill');
    var text = note.querySelector('.loading-text');
    var total = 0;
    var done = 0;
    var failed = false;

    function show() {
      var percent = total > 0 ? Math.min(100, Math.floor(done * 100 / total)) : 0;
      fill.style.width = percent + '%';
      bar.setAttribute('aria-valuenow', String(percent));
    }

    var loading = {
      // A new stretch of loading: `bytes` to come.
      begin: function (bytes) {
        total = bytes;
        done = 0;
        show();
      },
      // More bytes to come in the same stretch.
      extend: function (bytes) {
        total += bytes;
        show();
      },
      count: function (bytes) {
        done += bytes;
        show();
      },
      fail: function (sentence) {
        if (failed) return;
        failed = true;
        note.classList.add('failed');
        note.classList.remove('waiting');
        note.hidden = false;
        text.textContent = sentence;
        alarm(sentence);
      },
      // A fetch whose bytes are counted as they arrive.
      fetch: function (address) {
        return loading.fetchAsIs(address).then(counted);
      },
      // A fetch that hands on the browser's own response (its address and type
      // kept, so that the browser may keep what it compiled from it); the bar
      // counts its bytes from a copy.
      // `started`: the fetch of it begun already, if it was.
      fetchAsIs: function (address, started) {
        return (started || fetch(countupAddress(address))).then(function (response) {
          if (!response.ok) throw new Error(address + ': ' + response.status);
          return response;
        });
      }
    };

    function counted(response) {
      if (!response.body || !window.ReadableStream) {
        return response.arrayBuffer().then(function (bytes) {
          loading.count(bytes.byteLength);
          return new Response(bytes, { headers: response.headers });
        });
      }
      var reader = response.body.getReader();
      return new Response(new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) {
              controller.close();
            } else {
              loading.count(part.value.byteLength);
              controller.enqueue(part.value);
            }
          });
        }
      }), { headers: response.headers });
    }
    loading.counted = counted;

    // Reads a copy of a response only to count its bytes on the bar.
    loading.countCopy = function (response) {
      if (!response.body || !window.ReadableStream) return;
      var reader = response.clone().body.getReader();
      (function next() {
        reader.read().then(function (part) {
          if (part.done) return;
          loading.count(part.value.byteLength);
          next();
        }).catch(function () {});
      })();
    };
    return loading;
  })();

  function couldNotLoad() {
    loading.fail(texts.say(location.protocol === 'file:'
      ? 'countup runs from a web server, not from a file. Put its folder on one and open its address.'
      : 'countup could not be loaded. Check the connection, then reload the page.'));
  }

  // ------------------------------------------------------------ the first frame's files

  // A visit after the first, served from what the page's service worker kept.
  var cached = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
  loading.begin(Object.keys(files.first).reduce(function (sum, name) { return sum + files.first[name]; }, 0));

  // The guessed language's words and messages, beside the code rather than
  // after it: the program chooses the same language from the same wishes, and
  // then takes these (fetchNow) instead of fetching them once it runs.
  var early = {};
  if (guess !== 'en') {
    ['words/' + guess + '.pack', 'messages/' + guess + '.mo'].forEach(function (address) {
      var size = files.language[address];
      if (!size) return;
      loading.extend(size);
      early[address] = loading.fetch(address);
      early[address].catch(function () {});
    });
  }

  // Both files at once: the code's first bytes need not wait for the script's last.
  var wasm = loading.fetchAsIs('countup.wasm', countupCode);
  wasm.catch(couldNotLoad);

  // The wasm file by the page's own fetch, so its bytes show on the bar. The
  // browser's own response goes to the compiler, when its type allows, so that
  // a visit from the cache takes the code compiled at the last one instead of
  // compiling it again.
  function instantiateWasm(imports, receive) {
    wasm.then(function (response) {
      var type = response.headers.get('Content-Type') || '';
      if (WebAssembly.instantiateStreaming && type.split(';')[0].trim() === 'application/wasm') {
        // From the page's own cache the code arrives whole and at once, so a
        // copy read only to move the bar would cost a slow device's processor
        // for nothing.
        if (cached) {
          loading.count(files.first['countup.wasm'] || 0);
        } else {
          loading.countCopy(response);
        }
        return WebAssembly.instantiateStreaming(response, imports);
      }
      return loading.counted(response).arrayBuffer().then(function (bytes) {
        return WebAssembly.instantiate(bytes, imports);
      });
    }).then(function (result) {
      receive(result.instance, result.module);
    }).catch(couldNotLoad);
    return {};
  }

  // ------------------------------------------------------------ the program's files

  // A file fetched into the program's files: { address, path }, the address
  // relative to the page, the path absolute in the program's file system.
  // Resolves with null, or with the address when it could not be fetched.
  function fetchIntoFiles(file) {
    var got = early[file.address] || loading.fetch(file.address);
    delete early[file.address];
    return got
      .then(function (response) { return response.arrayBuffer(); })
      .then(function (bytes) {
        var folder = file.path.substring(0, file.path.lastIndexOf('/'));
        if (folder) Module.FS.mkdirTree(folder);
        Module.FS.writeFile(file.path, new Uint8Array(bytes));
        return null;
      })
      .catch(function () { return file.address; });
  }

  // Fetches now, before the first frame, "address<TAB>path" a line; resolves
  // with the addresses that failed. The bar grows by their bytes, but for what
  // was fetched early, which is on it already.
  page.fetchNow = function (list) {
    var now = list.split('\n').filter(Boolean).map(function (line) {
      var parts = line.split('\t');
      return { address: parts[0], path: parts[1] };
    });
    loading.extend(now.reduce(function (sum, file) {
      return sum + (early[file.address] ? 0 : files.language[file.address] || 0);
    }, 0));
    return Promise.all(now.map(fetchIntoFiles)).then(function (failures) {
      return failures.filter(function (address) { return address !== null; });
    });
  };

  // What the program fetches after its first frame: asked for before it, started
  // once the frame is on the screen, their bytes counted on the bar.
  var later = [];
  var frameShown = false;

  // Starts every file not under way; one that failed before is tried again.
  function startLater() {
    if (!frameShown) return;
    var starting = later.filter(function (file) { return !file.promise || file.failed; });
    if (starting.length === 0) return;
    loading.begin(starting.reduce(function (sum, file) {
      return sum + (files.later[file.address] || files.language[file.address] || 0);
    }, 0));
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
    var waiting = later.some(function (file) { return !file.done; });
    if (waiting && !ended) {
      note.classList.add('waiting');
      note.hidden = false;
      page.announce(texts.say('Loading countup…'));
    }
    return all.then(function (failures) {
      note.classList.remove('waiting');
      if (!note.classList.contains('failed')) note.hidden = true;
      return failures.filter(function (address) { return address !== null; });
    });
  };

  // ------------------------------------------------------------ the offline copy

  // The service worker keeps this version's files for the next visit and for
  // one without the network. It is asked for once the menu is drawn and the
  // files after it are in, so that keeping them slows no part of the first
  // visit. Where there are no service workers (a file: address, a page not
  // served securely, a private window in some browsers) the page simply loads
  // from the server.
  function keepForOffline() {
    if (!countupPublished || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  }

  // ------------------------------------------------------------ what the backend is told

  page.firstFrame = function () {
    page.firstFrameMs = performance.now();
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
  };

  page.windowShown = function () { note.hidden = true; };

  // Suggests, without words, that a phone held upright be turned sideways; the
  // game goes on beneath, and once put away the suggestion stays away.
  var turn = document.getElementById('turn');
  var turnDismissed = false;
  turn.querySelector('button').addEventListener('click', function () {
    turnDismissed = true;
    turn.hidden = true;
  });
  page.crowded = function (yes) {
    var show = yes && !turnDismissed;
    if (show && turn.hidden) page.announce(texts.say('Turn the phone sideways'));
    turn.hidden = !show;
  };

  // ------------------------------------------------------------ the end

  var ended = false;
  // The program has ended: a note says so, with `message` under it when given.
  page.ended = function (message) {
    ended = true;
    if (Module.backend) Module.backend.close();
    note.hidden = true;
    var end = document.getElementById('ended');
    if (message) end.querySelector('.ended-detail').textContent = message;
    end.hidden = false;
    (message ? alarm : page.announce)(end.textContent.replace(/\s+/g, ' ').trim());
  };

  window.Module = {
    page: page,
    instantiateWasm: instantiateWasm,
    // Published pages carry each file's content hash in its name.
    locateFile: function (name, folder) { return folder + countupAddress(name); },
    onAbort: function () {
      page.ended(texts.say('countup stopped because of an error. Reload the page to play again.'));
    }
  };

  // From the page's own cache (a visit after the first), the script by its
  // address, so that the browser keeps what it compiled of it; its bytes are
  // there at once. From the network, fetched and counted, then run.
  if (cached) {
    var script = document.createElement('script');
    script.src = countupAddress('countup.js');
    script.onload = function () { loading.count(files.first['countup.js'] || 0); };
    script.onerror = couldNotLoad;
    document.body.appendChild(script);
  } else {
    loading.fetch('countup.js').then(function (response) { return response.blob(); }).then(function (code) {
      var script = document.createElement('script');
      script.src = URL.createObjectURL(code);
      script.onerror = couldNotLoad;
      document.body.appendChild(script);
    }).catch(couldNotLoad);
  }
})();
