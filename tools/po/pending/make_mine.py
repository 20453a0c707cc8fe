# Writes /tmp/lr/mine/<code>.po: my translations of the messages, desktop and metainfo texts.
import os
exec(open('/tmp/lr/tr_msgs.py').read())
exec(open('/tmp/lr/tr_reasons.py').read())
exec(open('/tmp/lr/tr_desktop.py').read())
exec(open('/tmp/lr/tr_meta.py').read())
def q(s):
    s = s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n')
    return '"' + s + '"'
os.makedirs('/tmp/lr/mine', exist_ok=True)
for code in T:
    pairs = list(zip(MSGS, T[code])) + list(zip(R, TR[code])) + list(zip(D, TD[code])) + list(zip(P, TM[code]))
    with open(f'/tmp/lr/mine/{code}.po', 'w') as f:
        f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: %s\\n"\n\n' % code)
        seen = set()
        for en, tr in pairs:
            if en in seen: continue
            seen.add(en)
            f.write(f'msgid {q(en)}\nmsgstr {q(tr)}\n\n')
print('ok', len(T))
