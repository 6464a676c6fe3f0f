// eslint.config.mjs: ESLint's recommended rules over the page's modules (browser globals) and the browser
// cases with their harness (Node's globals, and the browser's for the functions they hand to the page).
import js from '@eslint/js';
import globals from 'globals';

export default [
  {
    files: ['web/page/**/*.js'],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.browser } },
  },
  {
    files: ['tests/web/**/*.mjs'],
    ...js.configs.recommended,
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser },
    },
  },
  { ignores: ['**/node_modules/**', 'build/**', 'tests/web/results/**'] },
];
