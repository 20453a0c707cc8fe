// Which catalogue the page speaks, by the same rule as the program's own choice
// (app/language_choice.cpp), so that the words fetched beside the code are the
// ones the program then takes: a browser set to Taiwanese Chinese must not get
// simplified characters, nor Norwegian English. language/choice_cases.tsv holds
// the cases both must agree on.
var languageGuess = (function () {
  'use strict';

  // Codes that systems still send for languages whose code has changed since;
  // Norwegian without a written standard reads Bokmål, as most Norwegians do,
  // and Filipino is the standard form of Tagalog.
  var currentCode = { iw: 'he', 'in': 'id', ji: 'yi', no: 'nb', tl: 'fil' };

  // { language, script, region } of a tag ("zh-Hant-HK", "pt_BR.UTF-8@euro");
  // language is '' when the tag names none.
  function parseTag(text) {
    // A locale name's character set and modifier matter to no catalogue.
    text = String(text).split(/[.@]/)[0];
    var tag = { language: '', script: '', region: '' };
    if (text === 'C' || text === 'POSIX') {
      tag.language = 'en';
      return tag;
    }
    var parts = text.split(/[-_]/);
    if (!/^[A-Za-z]{2,3}$/.test(parts[0])) return tag;
    var language = parts[0].toLowerCase();
    tag.language = currentCode[language] || language;
    for (var i = 1; i < parts.length; ++i) {
      var part = parts[i];
      if (/^[A-Za-z]{4}$/.test(part) && !tag.script && !tag.region) {
        tag.script = part[0].toUpperCase() + part.slice(1).toLowerCase();
      } else if (/^([A-Za-z]{2}|[0-9]{3})$/.test(part)) {
        tag.region = part.toUpperCase();
        break;
      }
    }
    return tag;
  }

  // Chinese in traditional characters: a child there reads simplified ones
  // poorly, so those regions and the script never take a simplified catalogue.
  function traditionalChinese(tag) {
    return tag.language === 'zh' &&
           (tag.script === 'Hant' || (!tag.script && ['TW', 'HK', 'MO'].indexOf(tag.region) >= 0));
  }

  // Whether a catalogue is written in the characters the tag asks for.
  function sameScript(code, tag) {
    if (tag.language !== 'zh') return true;
    return (['zh_TW', 'zh_HK', 'zh_MO', 'zh_Hant'].indexOf(code) >= 0) === traditionalChinese(tag);
  }

  // The catalogue of `available` for one tag, or '' when there is none.
  function match(tag, available) {
    if (!tag.language) return '';
    if (tag.language === 'en') return 'en';
    var fits = function (test) {
      return available.filter(function (code) { return test(code) && sameScript(code, tag); })[0] || '';
    };
    return (tag.region && fits(function (code) { return code === tag.language + '_' + tag.region; })) ||
           fits(function (code) { return code === tag.language; }) ||
           // Another region's words read better to a child than English does.
           fits(function (code) { return code.split('_')[0] === tag.language; });
  }

  return {
    // The catalogue for a code typed into the address (?lang=CODE): English,
    // having fallen back, when there is none for it.
    requested: function (code, available) {
      if (!code) return { code: 'en', fellBack: false };
      var found = match(parseTag(code), available);
      return { code: found || 'en', fellBack: !found };
    },
    // The catalogue for the first of the reader's languages, best first, that
    // has one; English when none has, or when English comes first.
    preferred: function (languages, available) {
      for (var i = 0; i < languages.length; ++i) {
        var found = match(parseTag(languages[i] || ''), available);
        if (found) return { code: found, fellBack: false };
      }
      return { code: 'en', fellBack: false };
    }
  };
})();
