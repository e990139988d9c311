// A test file's site server and browser, started before its tests and stopped after them.
import { after, before } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { siteFolder } from './paths.mjs';
import { serveSite } from './site_server.mjs';

export function browserSuite() {
  const suite = {};
  before(async () => {
    suite.site = await serveSite(siteFolder);
    suite.browser = await launchChromium();
  });
  after(async () => {
    await suite.browser?.close();
    await suite.site?.stop();
  });
  return suite;
}
