// Where the builds under test are, from the top of the source tree; each can be named in the
// environment instead (TL_WEB_SITE, TL_WEB_NODE_GAME, TL_NATIVE_GAME).
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const sourceTree = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

const fromTree = (variable, relative) => path.resolve(sourceTree, process.env[variable] ?? relative);

export const siteFolder = fromTree('TL_WEB_SITE', 'build/web/site');
export const nodeGame = fromTree('TL_WEB_NODE_GAME', 'build/web/node/tinkerlane.js');
export const nativeGame = fromTree('TL_NATIVE_GAME', 'build/release/tinkerlane');
// Pictures the tests took, kept for a person to look at when a comparison fails.
export const outputFolder = fromTree('TL_WEB_TEST_OUTPUT', 'build/web/test-output');
