// axe-core's rules for WCAG 2.1 A and AA, run inside a page of any of the three
// engines. axe is put into the page by evaluating its source there, which works
// the same through puppeteer and through plain WebDriver; it is a test module
// only and never part of the published page.
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
export const axeVersion = JSON.parse(fs.readFileSync(require.resolve('axe-core/package.json'), 'utf8')).version;
export const wcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// The violations axe finds in the page as it stands, as plain data:
// [{ id, impact, help, nodes: [{ target, summary }] }].
export async function axeViolations(page) {
  return page.evaluate(async (source, tags) => {
    // A global eval, so that axe's own `var` lands on window as it would from a script tag.
    if (!window.axe) (0, eval)(source);
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    // Tags that no rule carries any longer would make every page pass.
    if (result.passes.length === 0) throw new Error('axe passed no rule at all: are the tags still its own?');
    return result.violations.map((v) => ({
      id: v.id, impact: v.impact, help: v.help,
      nodes: v.nodes.map((n) => ({ target: n.target.join(' '), summary: n.failureSummary })),
    }));
  }, axeSource, wcagTags);
}

// Violations as a reader of a failed test needs them: rule, impact, each node and why.
export function describeViolations(violations) {
  return violations.map((v) => `${v.id} (${v.impact}): ${v.help}\n` + v.nodes.map((n) =>
    `    ${n.target}\n      ${String(n.summary).replace(/\n/g, '\n      ')}`).join('\n')).join('\n');
}
