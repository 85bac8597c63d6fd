// Writes the Unicode 7.0 general category of every code point U+0000..U+10FFFF as
// runs, one line each: "FIRST LAST CATEGORY" (hex, hex, category number 0..29 in
// the library's UnicodeCategory order, 29 = not assigned), after a few "#" lines that
// name the source and its version.
//
// Source: the General_Category code point lists of the npm package unicode-7.0.0.
// Usage: node dump-categories.js <node_modules folder holding unicode-7.0.0> <output>
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, output] = process.argv.slice(2);
if (!modules || !output) {
  console.error('usage: node dump-categories.js <node_modules> <output>');
  process.exit(2);
}

// Package folder names in UnicodeCategory order.
const kCategories = [
  'Uppercase_Letter', 'Lowercase_Letter', 'Titlecase_Letter', 'Modifier_Letter',
  'Other_Letter', 'Nonspacing_Mark', 'Spacing_Mark', 'Enclosing_Mark',
  'Decimal_Number', 'Letter_Number', 'Other_Number', 'Space_Separator',
  'Line_Separator', 'Paragraph_Separator', 'Control', 'Format', 'Surrogate',
  'Private_Use', 'Connector_Punctuation', 'Dash_Punctuation', 'Open_Punctuation',
  'Close_Punctuation', 'Initial_Punctuation', 'Final_Punctuation',
  'Other_Punctuation', 'Math_Symbol', 'Currency_Symbol', 'Modifier_Symbol',
  'Other_Symbol', 'Unassigned',
];
const kCodePoints = 0x110000;
const kUnset = 255;

const category = new Uint8Array(kCodePoints).fill(kUnset);
kCategories.forEach((name, number) => {
  const file = path.join(modules, 'unicode-7.0.0', 'General_Category', name, 'code-points.js');
  for (const cp of require(path.resolve(file))) {
    if (category[cp] !== kUnset) throw new Error(`U+${cp.toString(16)} is in two categories`);
    category[cp] = number;
  }
});

const version = require(path.resolve(path.join(modules, 'unicode-7.0.0', 'package.json'))).version;
const lines = [
  '# General_Category of every code point U+0000..U+10FFFF in Unicode 7.0.0, as runs.',
  `# Source: the General_Category lists of the npm package unicode-7.0.0 ${version}.`,
  '# Written by tools/unicode/dump-categories.js; do not edit.',
  '# FIRST LAST CATEGORY (hex, hex, UnicodeCategory number; 29 = OtherNotAssigned)',
];
for (let first = 0; first < kCodePoints;) {
  if (category[first] === kUnset) throw new Error(`U+${first.toString(16)} has no category`);
  let last = first;
  while (last + 1 < kCodePoints && category[last + 1] === category[first]) ++last;
  lines.push(`${first.toString(16).toUpperCase()} ${last.toString(16).toUpperCase()} ${category[first]}`);
  first = last + 1;
}
fs.writeFileSync(output, lines.join('\n') + '\n');
