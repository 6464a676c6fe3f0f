// chromium.mjs: the browser cases' page in Debian's chromium: Playwright's own page, in a browser context
// of its own for each test (with the screen, ratio and touch the test asks for).
export async function launch({ playwright, launchOptions }) {
  const browser = await playwright.chromium.launch(launchOptions);
  return {
    async newPage({ viewport, deviceScaleFactor, hasTouch, isMobile, baseURL, acceptDownloads }) {
      const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch, isMobile, baseURL, acceptDownloads });
      const page = await context.newPage();
      return { page, close: () => context.close() };
    },
    close: () => browser.close(),
  };
}
