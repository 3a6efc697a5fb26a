<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>画面の上端を活用します:暗号資産と株価、換算ツール、音楽、クリップボード、カレンダー、ファイルトレイ。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>ツアー</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>ようこそツアー</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>紹介と許可のステップをもう一度表示します。</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>ツアーを再生</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>ノッチツアー</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>ノッチのガイドツアーをもう一度表示します。</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>共有…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>ノッチを共有</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>投稿用のノッチの画像。価格は見本で、あなた自身のデータは含まれません。</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>「%1」に一致するものはありません。</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>現在検索を利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>リストがいっぱいです。別の株を追加するには1つ削除してください。</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>世界中の市場の株式、ETF、指数。</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>「%1」に一致する株はありません。</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>現在検索を利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>現在 %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>現在 %1。</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>%1を上回った後に再度</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>%1を下回った後に再度</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>待機中:価格は%1で表示、このアラートは%2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>概算レート · 現在約%1。最新の為替レートが読み込まれると通知します。</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>有効 · 現在 %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1はすでにその価格を下回っています。</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1はすでにその価格を上回っています。</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>アラートは最大%n件まで保持できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>アラートを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>%1を使うにはLumrikを再起動してください。</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>ブラウザへのアクセス</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>充電器が外されました</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>バッテリー駆動、%1%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>バッテリー残量がわずかです</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>バッテリー残量が少なくなっています</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>残り%1%。早めに充電器を接続してください</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>充電器を外しても大丈夫です</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetoothデバイス</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>ケースが開いています</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>ケース</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrikは%1でどのタブが再生中か確認できます</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>%1でどのタブが再生中かLumrikが確認するのを許可してください</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>%1はブロックされています</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>状態を見るにはChrome、ChromiumまたはBraveを開いてください</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>今日の予定はもうありません</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>予定なし</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>時刻指定の予定なし</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>次の予定を表示中</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>%1、%2を表示中</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>予定を追加しました</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>設定でLumrikが書き込めるカレンダーフォルダを選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>このビルドではカレンダーファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>予定を追加できませんでした。</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1件</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>終日 %1件</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>クリックして予定を追加</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新規予定</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>%1 に新規イベント</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>%1 ミーティングに参加</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>今日に移動</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>前の週</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>次の週</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>次の予定に戻る</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>カレンダーで開く</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>次の予定を再び表示します</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>詳細を表示します</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>終日: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1分後</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>%1時間後</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1時間%2分後</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>開けませんでした：xdg-open がありません。xdg-utils をインストールしてください</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>開けませんでした：デスクトップの設定で既定のウェブブラウザを選んでください</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>開けませんでした：会議アプリが起動しませんでした。インストールされているか確認してください</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>まもなく開始</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>ミーティングを開けませんでした</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>新規予定</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>予定のタイトル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新規予定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15分早く</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15分遅く</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>イベントをデフォルトのカレンダーに追加します</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>カレンダーフォルダを読み込めません</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>カレンダーは利用できません</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>ノッチで1日を確認</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>選択したフォルダをどれも読み込めません。設定 › カレンダーでもう一度選んでください。</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>次のミーティングと参加ボタンがひと目でわかります。カレンダーを同期するフォルダを選んでください。予定はこのコンピュータに保存されます。</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>カレンダーフォルダを選択</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>今日と明日</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>新規予定</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>ノッチに予定を表示するには、カレンダーを同期するフォルダを選んでください</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>選択したフォルダをどれも読み込めません</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>新規予定と招待</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>自分のアドレスで辞退した招待は非表示になります。</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>新規予定の追加先</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>ノッチの作成画面が書き込むカレンダー</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>あなたのアドレス</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>you@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>招待が送られるメールアドレス(カンマ区切り)</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>ノッチ</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>予定は選択したすべてのフォルダから取得されます。辞退した招待は非表示になります。</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>表示する予定</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>明日の予定を今日の予定の下に表示</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>ミーティング</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom、Microsoft Teams、Webexはインストールされていればアプリで、そうでなければブラウザで開きます。Google Meetは常にブラウザで開きます。</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>ミーティングのリマインダー</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>ビデオ通話の5分前と開始時に、参加ボタン付きのバナーをノッチの下に表示</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>ミーティングをアプリで開く</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>「参加」でブラウザの代わりにミーティングアプリを開きます</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>活用のヒント</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrikはこのコンピュータ上のカレンダーフォルダを読み込むため、フォルダに同期されたアカウントはすべて表示されます:Google、Microsoft ExchangeとOutlook.com、iCloud、Yahoo、NextcloudなどのCalDAVサーバー、購読カレンダー。vdirsyncer(または別のCalDAV同期ツール)でアカウントをフォルダに同期し、そのフォルダを上で追加してください。</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>アカウントを接続</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Google、Outlookなどのアカウントをカレンダーフォルダに同期</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>対応するミーティングリンク</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom、Google Meet、Microsoft Teams、Webex、FaceTime(予定のリンク、場所、メモから検出)</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>カレンダーフォルダを選択</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrikはこれらのフォルダ内の.icsファイル(vdirsyncerやkhalが使うvdir形式)を読み込んでノッチに予定を表示します。どこにも送信されません。</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>カレンダーフォルダ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>このコンピュータで見つかりました:%1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>最初の書き込み可能なカレンダー</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>%n個のフォルダを読み込み中</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 を追加</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>整形</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>新規予定</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1、終日</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>コピーされませんでした</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>デスクトップが Lumrik にクリップボードを渡しませんでした。もう一度コピーしてください。</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>画像 %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + 他%2件</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>安全なWebリンク</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Webリンク</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1内</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 と他%2件</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>長いテキスト</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>テキストを読み取り中…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>この画像の文字をこのコンピュータ上で読み取ってコピーします</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>画像内のテキスト</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新規予定</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>カレンダーに追加しました</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>提案</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>この言語はこのコンピュータでは翻訳できません。</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>このテキストを翻訳できませんでした。</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>この画像にテキストは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Lumrikにカレンダーの使用を許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>予定を追加するカレンダーフォルダがありません。</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>予定を追加できませんでした。</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>整形</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>「%1」をカレンダーに追加しますか?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>%1から翻訳しますか?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>このJSONを整形しますか?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>きれいにインデントしてコピーします</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>このリンクをクリーンにしますか?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>トラッキングなしでコピーします</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>この画像を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>%2を%3に翻訳するには、パッケージ%1をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: オプション「%2」には値が必要です</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: 不明なオプション「%2」（「%1 --help」を参照）</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: 「%2」と「%3」は同時に使えません</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>ポインタの下にあるディスプレイのノッチを開く／閉じる（Lumrik が動いていなければ起動します）</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>設定ウインドウを表示</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>実行中の Lumrik を終了</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>起動の手順などの詳細も出力</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>各ディスプレイの上部にノッチ：相場、音楽、ファイル、便利なツール。</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>実行中にもう一度起動すると、Lumrik は要求を実行中のコピーに渡して終了します。</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>ショートカットがオンの間、そのショートカットと同じく「すべて終了してスリープ」を実行</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>ショートカットがオンの間、そのショートカットと同じくスリープ防止をオン/オフ</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>ショートカットがオンの間、カラーピッカーのショートカットと同じく画面から色を選択</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: ディスプレイがないため起動できません（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: ディスプレイがないため起動できません（X11 ディスプレイ「%2」を開けません）</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik は実行されていません</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: ディスプレイがないため起動できません</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: 実行中の Lumrik に届くセッションバスがありません</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>カードの上で離すと保管します</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>ファイルトレイに1個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>ファイルトレイに%n個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1個のファイル · カードの上で離すと保管</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n個のファイル · カードの上で離すと保管</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>ファイルトレイ</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n個を保存済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>後で使うために保管</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>価格を読み込み中…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>価格を取得できません</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>レートを取得できません</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>米ドル</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>ユーロ</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>英ポンド</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>日本円</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>カナダドル</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>オーストラリアドル</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>スイスフラン</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>人民元</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>トルコリラ</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>韓国ウォン</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>ブラジルレアル</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>インドルピー</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>メキシコペソ</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>シンガポールドル</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>香港ドル</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>概算の為替レート</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>%1時点のレート</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrikが予期せず終了しました</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>問題の修正に役立てるため、クラッシュレポートを送信しますか?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>CryptoDayFigures</name>
    <message>
        <source>Vol</source>
        <translation>出来高</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高値</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>安値</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>チャートを読み込み中</translation>
    </message>
</context>
<context>
    <name>CryptoHeroPrice</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>CryptoPriceStore</name>
    <message>
        <source>Lumrik will keep trying.</source>
        <translation>Lumrikは再試行を続けます。</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>価格はオフラインです</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>チャートはオフラインです</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: ノッチを開く／閉じる</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>ポインタの下にあるディスプレイのノッチを開く／閉じる</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>開いているアプリをすべて終了し、設定に従ってスリープまたはロック</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: すべて終了してスリープ</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>スリープ防止をオン/オフ</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: スリープ防止のオン/オフ</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>画面から色を選択</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: 色を選択</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1をダウンロードしました</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n個のファイルをダウンロードしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>コピーしました · Ctrl+Vでペースト</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>トレイに追加</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>すべてトレイに追加</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダに表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>顔分析モジュールがないか、壊れています（%1）</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>顔の特徴点モデルがないか、壊れています（%1）</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>このビルドには顔認証ロック解除が含まれていません</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>顔認識モデルがインストールされていません（%1）</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>顔認識モデルが壊れています（%1）</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>このカメラで顔認証を設定</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>顔はまだ「%1」で登録されていません</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>登録</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>このアカウントのログインパスワードではありません。</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>パスワードを確認できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>お使いのアカウントではカメラを開けません(通常はvideoグループへの所属が必要です)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>このバージョンのLumrikでは利用できません</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>下で顔を登録してください</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>「%1」用に顔を登録してください</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>オンにする準備ができました</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>オン。戻ったらカメラを見て、一度まばたきしてください</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>オン。戻ったときにカメラで確認させるには「自動的に開始」をオンにしてください</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>「自動的に開始」がオンのときだけカメラで確認します</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>カメラを見てロックを解除します</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>%1で登録済み</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>登録済み</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>数秒で終わります:カメラを見ながら、頭を円を描くように動かしてください</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>顔認証は便利な機能ですが、パスワードより安全性は低くなります。通常のカメラを使うため、あなたの写真や動画、あなたによく似た人でもセッションのロックを解除できる可能性があります。顔テンプレートはキーリングに保存され、あなたが実行するどのプログラムからも読み取れます。パスワードは保存されません。顔の登録時にログインパスワードを一度だけ尋ね、システムがそれを確認します。画面のロック中、カメラは一度に数秒ずつ確認しますが、1回のロックにつき20秒、1時間につき2分を超えることはなく、映像のフレームが保存されることもありません。</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>オン。ロック画面でCtrlキーをすばやく2回押してください</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>ロック画面でCtrlキーをすばやく2回押すとロックを解除できます</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>カメラを見てロックを解除するか、Ctrlキーをすばやく2回押します</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>利用できません：%1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>顔をもう一度設定してください：顔認証ロック解除は顔を別の方法で見分けるようになりました</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>古いバージョンの顔認証ロック解除で作成されました：もう一度設定してください</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>顔は登録済みですが、キーリングがロックされているため顔認証ロック解除が読み取れません。キーリングのロックを解除するか、ログアウトしてからもう一度ログインしてください</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>顔認証ロック解除が顔を読み取れません：応答するキーリングがありません。ログアウトしてからもう一度ログインするか、デスクトップのキーリングが動いているか確認してください</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>登録済み（ロックされたキーリング内）</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>「戻ったときに自動で開始」がオフのときは、Ctrl を 2 回押したときだけ確認します。</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>「戻ったときに自動で開始」がオフのときは、画面のロック中は確認しません。</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>「%1」が接続されていません。接続するか、設定の「カメラ」で「自動」を選んでください。</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>「%1」が接続されていません</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>利用できるカメラがありません</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>カメラを起動中…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>顔認証にあなたの顔が登録されました。ロック画面に戻ったら、一度まばたきしてください。</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>顔を円の中央に合わせてください。</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>もう少し近づいてください。</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>あなたの顔だけが写るようにしてください。</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>カメラをまっすぐ見てください。</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>頭をゆっくり動かして円を完成させてください。</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>その調子です。残りの円も埋めてください。</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>読み取りました。</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>顔を登録するにはログインパスワードが必要です。</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>キーリングに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>フィードバックを送信したばかりです。%n秒後にもう一度お試しください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>現在メッセージが多すぎます。メッセージは保持されています。数分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>メッセージを受け付けられませんでした。短くするか、診断情報をオフにしてみてください。</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>現在送信できません。メッセージは保持されています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>オフラインのようです。メッセージは保持されています。接続してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>、ノッチ %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>、内蔵</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>要求済み</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>未要求</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2(一方向ハッシュであり、ID そのものではありません)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>診断情報を含める</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>問題をより早く見つけるのに役立ちます</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>含まれる内容</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>常に送信</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>種類、本文、および入力した場合はメールアドレス</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>コンピュータのモデル</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>診断情報で追加される項目</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>診断情報(オフ、送信されません)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピュータ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>オンのモジュール</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>オンデバイスモデル</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Lumrikのログ</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>最後の%n行</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>クリップボード、カレンダー、音楽、ファイルが含まれることはありません。</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>バグ</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>アイデア</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>ありがとうございます!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>フィードバックを送信しました。</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>残り%n文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>バグを見つけましたか?アイデアがありますか?すべてのメッセージに目を通しています。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>返信用のメールアドレス(任意)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>メールアドレスの形式ではないようです。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>送信(Ctrl+Return)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>何が起きましたか?また、本来どうなるはずでしたか?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>Lumrikがどうなればもっと便利になりますか?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>どんなことでもお聞かせください。</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>常に暗号資産の価格を表示</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>常に音楽プレーヤーを表示</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>音楽モジュールがオフのため、自動と同じ動作になります</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>再生中は音楽を表示。暗号資産モジュールはオフです</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>再生中は音楽を表示。閉じたノッチの価格は暗号資産の設定でオフです</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>再生中は音楽、それ以外は暗号資産を表示</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>暗号資産</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>フル</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>アクティビティのみ</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>ハウジングのみ</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>充電、ヘッドフォン、タイマー、音量など何かが起こるまで閉じたノッチには何も表示しません。ノッチにポインタを重ねるかクリックすると開きます</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>閉じたノッチには何も表示しません。ノッチにポインタを重ねるかクリックすると開きます</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>上部は黒、開いたノッチの下部に向かってLiquid Glassに変化</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>開いたノッチは画面上端と同じ黒です</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>デスクトップがこの組み合わせを受け付けませんでした。別のプログラムが使っている可能性があります。</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>ノッチ</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>閉じたノッチの表示</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>閉じたノッチの幅</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>フルスクリーンで隠す</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>動画などのアプリがフルスクリーンの間、ノッチは隠れます。ポインタを上端に移動すると戻ります</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>アイコンの配置をリセット</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>アイコンの配置</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>開いたノッチのアイコン(歯車も含む)を長押しすると、アイコンを並べ替えられます</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>開く動作とフィードバック</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>ホバーで開くまでの遅延</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>ポインタを重ねてからノッチが開くまでの待ち時間</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>アニメーション速度</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>ノッチが開閉する速度</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>ホバーで開くまでの遅延とアニメーション速度</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>トレイアイコンとショートカット</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>どちらも任意です。トレイアイコンがオフでも、ノッチの歯車ボタンから設定を開けます。</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>トレイアイコン</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>システムトレイからノッチ、設定、アラートを開く</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>どこからでもノッチを開閉</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>ショートカットを押してください…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass にはコンポジタ（picom やデスクトップ付属のものなど）が必要です。ない場合、開いたノッチは黒のままです</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>閉じたノッチにすべてを全幅で、または下の「幅」に収まるだけ表示します</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>フルと同じ:トップパネルは測定されないため、閉じたノッチを狭めるのは下の「幅」だけです</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>閉じたノッチにはアイコンのみ。最も狭い幅で表示します</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway にはこのキーの名前がありません</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>この X11 セッションのすべてのウインドウで Lumrik が受け取ります</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>デスクトップに受け取りを依頼しています…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>デスクトップのポータルが受け付けませんでした：X11 のウインドウがキーボードを持つ間だけ働きます</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME がカスタムキーボードショートカットの一つとして、すべてのウインドウで受け取ります</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>GNOME のキーボードショートカット設定がありません：X11 のウインドウがキーボードを持つ間だけ働きます</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>GNOME のキーボードショートカットに追加</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>デスクトップのショートカット</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma がグローバルショートカットの一つとして、すべてのウインドウで受け取ります</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>~/.config/sway/config に</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma が受け付けませんでした：X11 のウインドウがキーボードを持つ間だけ働きます</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>デスクトップがポータル経由ですべてのウインドウで受け取ります</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>GNOME のショートカットに追加するまでは、X11 のウインドウがキーボードを持つ間だけ働きます</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>ショートカットは sway が受け取ります：この行を設定に追加して再読み込みしてください</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>ショートカットはこのデスクトップが受け取ります：設定でこのコマンドを実行するショートカットを作ってください</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>%1 を実行するデスクトップのカスタムショートカット。オフにすると削除されます</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway が受け取ります：行は設定に入っており、どのウインドウでも働きます</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>この行が sway の設定に入って sway を再読み込みするまでは、X11 のウインドウがキーボードを持つ間だけ働きます</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>晴れた朝</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>サンプルアーティスト</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>サンプルアルバム</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>デザインレビュー</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>Alexとの1on1</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>会議室4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>ロードマップの草案と、オフサイトに向けた質問を持ってきてください。</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>集中タイム</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>チームの朝会</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>企画書.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>ムードボード</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12項目</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>デザインレビューは木曜日に移して、議題は短めにしましょう。</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Lumrikへようこそ</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>ノッチにポインタを重ねるかクリックすると開きます。どこからでも%1を押して開くこともできます。</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>ノッチにポインタを重ねるかクリックすると開きます。</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>ページを切り替える</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>アイコンをクリックすると、マーケット、音楽、カレンダーなどを切り替えられます。</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>ウインドウスイッチャー</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>%1を押すとすべてのウインドウが表示されます。%2を離すと切り替わります。</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>顔認証</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>カメラを見てロックを解除するか、Ctrlキーをすばやく2回押します。</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>設定で顔認証をオンにすると、コンピュータを見るだけでロックを解除できます。</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>準備が整いました</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>その他の項目はすべて設定にあります。</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>省電力モードのため一時停止中</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>コンピュータが高温のため一時停止中</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>画面ロック中のため一時停止中</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>バッテリー駆動のため一時停止中</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>充電中のみ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>オンデバイスモデルなし</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>オンデバイスモデルの準備ができました。</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>このシステムにはオンデバイス言語モデルがないため、要約は使えません。カレンダーに追加、整形、翻訳、画像からテキストをコピーは引き続き使えます。</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>オンデバイスモデル</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>インテリジェンス</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>コピーした内容への提案をクリップボードとノッチに表示</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>クリップボードの提案</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>日付にはカレンダーに追加、JSONとトラッキング付きリンクには整形</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>ノッチで提案</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>最も役立つコピーに短いバナーを表示</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>画像からテキストをコピー</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>コピーした画像内のテキストを読み取ります</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>コピーした長いテキストを要約</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>オンデバイスモデルが必要です</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>翻訳ペアはApertiumパッケージ(apertium-eng-spaなど)から提供されます。</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>外国語のテキストに翻訳を提案</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>システムの言語(%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>実行するタイミング</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>モデルの処理は画面ロック中と省電力モードでは一時停止します。</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>モデルの処理を実行</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1はダウンロードされていません</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>翻訳言語はまだありません</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>パッケージ%1をインストール</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Apertiumの言語ペアをインストール</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>クリップボードの履歴はオフです</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>提案はクリップボードの履歴の項目に表示されます</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2時間</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>指定した時刻まで</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>オフにするまで</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>15分間</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>2時間</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>%1まで</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>オフにするまで</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>スリープ防止 · オン</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>スリープ防止 · 残り%1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>ログイン時にLumrikを自動的に開く</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>承認を待っています。%1でLumrikを許可してください。</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrikを自動起動に追加できませんでした。%1で追加できます。</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrikを自動起動から削除できませんでした。%1で削除できます。</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>デスクトップの自動起動アプリケーションの設定</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>自動起動フォルダを開く</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>インストール版のアプリで利用できます</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>ログイン時にLumrikを開く</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>コンピュータを見るか、Ctrlキーをすばやく2回押してください</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>まばたきでロックを解除</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>認識できません</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>顔認証の再登録が必要です</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>キーボードから手を離してください</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>顔認証を利用できません</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>コンピュータを見てください</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>顔認証、%1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>ロック中。%1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>顔認証、スキャン中</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>顔認証、認識しました</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ロック解除済み</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>キーリングの操作に失敗しました(ステータス %1)。</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1が利用可能です</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrikは最新です</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>アップデートの確認に失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>まだ確認していません</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>最終確認:%1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>新機能を見てアップデート</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>開発版</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>About Lumrik</source>
        <translation>Lumrikについて</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Lumrikを隠す</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrikを終了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>コイン、株式、ETF、指数をフォロー</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>株式、ETF、指数をフォロー</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>価格はオフラインです。Lumrikは再試行を続けます。</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>価格を読み込み中…</translation>
    </message>
</context>
<context>
    <name>NotchBackgroundChoice</name>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>暗号資産</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>ファイルトレイ</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>株式</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>マーケット</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>ベル</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>新着メッセージ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>デバイス接続</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>ネットワーク接続</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>NotchSizeSettings</name>
    <message>
        <source>%1 px</source>
        <comment>A size in pixels, e.g. 32 px</comment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 px up</source>
        <comment>How far the island was moved up, in pixels, e.g. 2 px up</comment>
        <translation>%1 px 上</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px 下</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>推奨:%1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>推奨サイズを使用</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>閉じたノッチのサイズ</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>閉じたノッチをトップパネルに合わせる</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>調整するディスプレイ</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>ディスプレイごとにサイズと位置を保持します</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>アイランドを表示しているディスプレイはありません</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>「ディスプレイ」でディスプレイに設定してください。ここでの設定はそのディスプレイに保持されます</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>縦の位置</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>サイズと位置</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>ノッチ</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1をファイルトレイに保存しました</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n個のファイルをファイルトレイに保存しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1回</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>毎回(最短%1ごと)</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>繰り返し · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>%1に到達</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>%1に到達 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1が%2を上回る</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1が%2を下回る</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1が%2を上回りました</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1が%2を下回りました</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>上回る</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>下回る</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>価格を入力してください</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>現在の価格より高くしてください</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>現在の価格より低くしてください</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>%1パーセント上昇</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>%1パーセント下落</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変わらず</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>ダウンロードフォルダ</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>ほかのアプリのファイル</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>価格アラートをデスクトップ通知として表示します（通知サービスが動作しているとき）。</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>カレンダーモジュールの次の予定と会議リンク、クリップボードから追加した予定。Lumrik は選んだカレンダーフォルダを読み取ります。</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>顔認証はロック画面で数秒間あなたの顔を探します。画像は保存されません。</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>ウインドウスイッチャーのウインドウプレビュー。開いている間だけ撮影し、保存しません。</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>デスクトップのメディアプレーヤーインターフェイスを通じて、音楽アプリやブラウザで再生中のものを読み取り、操作します。</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>ヘッドフォンやスピーカーが接続されると、バッテリー残量とともに表示します。</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>サウンドの再生先を選んでいる間、AirPlay スピーカーを探します。</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>「ダウンロード完了」バナー：新しいファイルの名前、サイズ、プレビュー。</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>時計アプリのタイマーを読み取るためだけに使います。</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik が許可を求めるのは、ウェルカムツアーで「許可」をクリックしたとき、またはそれを必要とする機能をオンにするか使うときだけで、先に理由を説明します。これらの許可で得たものはこのコンピュータ上で使われ、どこにも送信されません。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>この許可についてデスクトップの設定を開きます</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>このコンピュータに保存</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>ログインキーリング</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>顔認証の顔テンプレート（Secret Service 内）。実行するプログラムはこれを読み取れます。</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Lumrik が読み取るもの、送信するもの、保存するもの</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>不要</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>設定を表示</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>顔認証はロック画面に戻ったことに気づき、ウインドウスイッチャーは %1 を使います。</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>アップデートを推奨</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>このバージョンのLumrikは古くなっています</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>ウインドウの切り替え</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>画面のロック</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>ウインドウを閉じる操作</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>コマンドの実行</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>端末を開く操作</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>スクリーンショットの撮影</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>%1として保存し、デフォルトで開始します</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>設定は保存されません</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1はLumrikが書き込めるファイルではありません</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>設定を保存できませんでした</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1は変更されていません:%2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>キャッシュを保存できませんでした</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>以前のコピーを保持しています: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>ファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>%1として保存し、最後の正常な設定を復元しました</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1はLumrikが書き込めるファイルではありません。最後の正常な設定を使用します</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>コンピュータでのLumrikの動作</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>ファイナンス</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>フォローしているコインと株式</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>価格アラート</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>価格が目標を超えたときに通知</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>再生中の曲とその再生元</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>次の予定がひと目でわかる</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>最近コピーしたものをワンクリックで</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>ノッチで通貨を換算</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>画面上の任意の色を取得してコピー</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>通知とHUD</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>ライブアクティビティ、バナーとサウンド</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ロック画面</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>コンピュータのロック中のノッチと顔認証</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>オンデバイスモデル</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>コピーした内容へのオンデバイスの提案</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>ノッチ以外の便利なツール</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Lumrikが使用できるものとその理由</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>バージョン、ツアー、フィードバック、規約</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>設定「%1」にLumrikが使えない値があります。何も変更されていません。</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>この設定は新しいバージョンのLumrikのものです。Lumrikをアップデートしてから、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>このファイルには、このバージョンのLumrikで使える設定がありません。何も変更されていません。</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>このファイルはLumrikの設定ファイルではないか、破損しています。何も変更されていません。</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Lumrik設定 %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>設定をファイルに保存</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>設定を読み込みました</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>書き出したファイルで現在の設定を置き換える</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>設定を書き出す</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSONファイル (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>設定を置き換える</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>環境設定、ウォッチリスト、価格アラートを1つのファイルに。保管や別のコンピュータへの移行に。顔認証とクリップボードの履歴は含まれません。</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>設定を書き出す…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>設定を読み込む…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>設定を書き出す</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>設定を書き出せませんでした</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>この設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>設定を「%1」で置き換えますか?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>%1と、%2のウォッチリストが置き換えられます。</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n個のコイン</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>%1が置き換えられます。</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>価格アラートもファイルの%1に置き換えられます。</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n件のアラート</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>現在の設定は後から元に戻せません。顔認証とこのコンピュータのディスプレイの選択はそのまま残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n件の設定</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>ノッチがついに活躍中。</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>暗号資産、株式、音楽、ファイルが、画面のいちばん上に。</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>Linux版</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>ノッチがついに活躍中。🐦 Lumrik Linux版</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Lumrikノッチ.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>これはノッチを開くショートカットと同じです。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>これはスリープ防止のショートカットと同じです。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>これは「すべて終了してスリープ」のショートカットと同じです。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>これはカラーピッカーのショートカットと同じです。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>これはウインドウスイッチャーのショートカットと同じです。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>デスクトップがこの組み合わせを%1に使っています。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>デスクトップがこの組み合わせを受け付けませんでした。別のアプリが使っている可能性があります。</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>ショートカットを入力…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1または%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1を押したままにしてください</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>ショートカット:%1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>新しいキーの組み合わせを押してください</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>クリックして変更</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%nか月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n年前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChartColumn</name>
    <message>
        <source>H %1</source>
        <translation>高 %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>安 %1</translation>
    </message>
    <message>
        <source>Vol %1</source>
        <translation>出来高 %1</translation>
    </message>
</context>
<context>
    <name>StockFormatting</name>
    <message>
        <source>Delayed</source>
        <extracomment>Stocks page: the exchange&apos;s prices reach Lumrik about 15 minutes late</extracomment>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>取引終了</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>昼休み</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>%1時点</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>株式</translation>
    </message>
    <message>
        <source>ETF</source>
        <extracomment>Stocks search: the kind of security (exchange-traded fund)</extracomment>
        <translation>ETF</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>Stocks search: the kind of security (a market index such as the S&amp;P 500)</extracomment>
        <translation>指数</translation>
    </message>
    <message>
        <source>Fund</source>
        <extracomment>Stocks search: the kind of security (mutual fund)</extracomment>
        <translation>ファンド</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>フィードバックとサポート</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>バグの報告、アイデアの提案、質問</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>フィードバックフォームを開きます</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>サポート用メール: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>これは本物のLumrikですか?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>ブラウザで%1を開きます</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>クラッシュレポートを共有</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>このビルドでは利用できません。何も送信されません。</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>バグの報告やアイデアの提案</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Lumrikがクラッシュしたときに、アプリ内で起きた問題を送信します。あなたのコンテンツは送信されません。</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>匿名の使用回数を共有</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>インストール数とようこそツアーの進み具合を数えます。あなたやこのコンピュータに関する情報は含まれません。</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>送信しない</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrikが予期せず終了しました</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>問題の修正に役立てるため、クラッシュレポートを送信しますか?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>全期間</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrikは新しいバージョンをお知らせしますが、自分では何もインストールしません。パッケージからインストールしたコピーは、パッケージマネージャからアップデートを受け取ります。</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>このビルドではアップデートはオフになっています。パッケージからインストールしたコピーは、パッケージマネージャからアップデートを受け取ります。</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自動的にアップデートを確認</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>1日1回新しいバージョンを確認</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>ウォッチリストがいっぱいです。
別のコインを追加するには1つ削除してください。</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>コインを追加</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>オフラインです。検索には接続が必要です。</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>検索が混み合っています。1分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>現在検索を利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>「%1」に一致するコインはありません。</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>人気</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>名前またはシンボルでコインを追加</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>マーケットに追加</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>コイン、株式、ETF、指数</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>コイン</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>DEXトークン</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>人気</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>株式を追加</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>名前またはシンボル(例:Apple、0700.HK)</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The add-stock sheet&apos;s row as a screen reader reads it: the symbol, the name and the exchange</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertRepeatMenu</name>
    <message>
        <source>How often this alert can notify you</source>
        <translation>このアラートが通知する頻度</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>急な変動でアラートが鳴らないよう、価格の交差は2回目の取得または別の取引所で確認されます。1回限りのアラートは、再設定または削除するまで発動済みとしてリストに残ります。繰り返しのアラートは、価格が戻って再び交差すると再度通知します。</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>価格アラート</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>コインが価格を超えたときに通知</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>システム通知</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>通知サービスが実行されていません</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>新規アラート</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>コイン</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>価格の条件</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>目標価格</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>アラートを追加</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>アラート一覧</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>現在 %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>アラートはまだありません</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>上で追加するか、ノッチのコインにあるベルをクリックしてください。</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>再設定</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>このアラートを再設定</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>アラートを削除</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>ウインドウスイッチャー</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n 個のウインドウ</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>開いているウインドウはありません</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>「%1」に一致するウインドウはありません</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>ウインドウスイッチャー</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>独自のキーを使用。Super+Tabはデスクトップ標準のスイッチャーのままです</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>X11では不要です:Lumrikは前面のアプリより先にキーを受け取り、選んだウインドウを前面に表示します</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>X11では不要です:LumrikはデスクトップからSuper+Tabを引き受け、選んだウインドウを前面に表示します</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>X11セッションが必要です</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Waylandでは、ウインドウスイッチャーはショートカットを登録できません。</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>ウインドウのプレビュー</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>各ウインドウの内容を表示します。スイッチャーを開いている間だけ取得し、保存や送信はしません</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>X11セッションを待っています。Waylandではスイッチャーはキーを登録できません</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>デスクトップのSuper+Tabに代わって、すべてのウインドウをプレビュー付きで表示します。Superを離すと切り替わります</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>%1を押すとすべてのウインドウが表示されます。%2を離すと切り替わります</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>LumrikがSuper+Tabを使うのはスイッチャーがオンの間だけです。オフにするかLumrikを終了すると、Super+Tabはデスクトップに戻ります。プレビューはスイッチャーを開いている間だけ取得され、保存や送信はされません。</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrikが%1を使うのはスイッチャーがオンの間だけで、Super+Tabは引き続きデスクトップが使います。プレビューはスイッチャーを開いている間だけ取得され、保存や送信はされません。</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Ctrl、Alt、Superと組み合わせた任意のキー。%1を押したまま%2をもう一度押すと次へ、Shiftも押すと前に戻ります</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>デスクトップ標準のSuper+Tabの代わりに使います。Super+Shift+Tabで前に戻ります</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>GNOME の Wayland セッションでは、キーが Lumrik に届くのは X11 のウインドウがキーボードを持つ間だけで、一覧に出るのは X11 プログラムのウインドウだけです</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>GNOME の Wayland セッションでは Super+Tab はデスクトップ自身の切り替えが受け取り、一覧に出るのは X11 プログラムのウインドウだけです</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>この Wayland セッションでは、キーが Lumrik に届くのは X11 のウインドウがキーボードを持つ間だけで、一覧に出るのは X11 プログラムのウインドウだけです</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>この Wayland セッションでは、Lumrik が Super+Tab を受け取るのは X11 のウインドウがキーボードを持つ間だけで、一覧に出るのは X11 プログラムのウインドウだけです</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>%1 はウィンドウマネージャーが使っているため、Lumrik はキーを取っていません。ウィンドウマネージャーが %1 を手放すと、ウィンドウスイッチャーが使います。プレビューはスイッチャーが開いている間だけ撮られ、保存も送信もされません。</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>ここでは Super+Tab は GNOME 自身の切り替えが受け取ります。自分のキーを使うには「カスタム」を選んでください</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>GNOME の Wayland セッションでは Super+Tab は Lumrik に届きません。GNOME 自身の切り替えが受け取ります。プレビューはスイッチャーを開いている間だけ取得され、保存や送信はされません。</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME は Super+Tab を自身の切り替えに使います</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>X11では不要です。現在ウインドウマネージャーが%1を保持しているため、Lumrikはキーを引き受けません</translation>
    </message>
</context>
<context>
    <name>lumrik::AppShell</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Close Notch</source>
        <translation>ノッチを閉じる</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>ノッチを開く</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>価格アラート…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>ようこそツアー…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>ノッチを共有…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrikを終了</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>出力デバイス</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>%1で再生中</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>出力デバイス</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>AirPlayスピーカーを有効にする</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrikはサウンドサーバーにネットワーク上のAirPlayスピーカーを探させ、ここから直接再生できるようにします。</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>AirPlay 2専用のスピーカーでは再生できません。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>オーディオの再生先</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>出力デバイスがありません</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>AirPlayを検索中…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>AirPlayスピーカーが見つかりません</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>サウンド設定…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>ここではサポートされていません</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>サウンド設定を開く</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>ヘッドフォンやスピーカーが接続されると、バッテリー残量とともにノッチに表示</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>LumrikはBluetoothを利用できません</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Bluetoothでデバイスを表示できるようにする</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrikはオーディオデバイスの接続を検知して、名前とバッテリー残量を読み取るだけです。ペアリングや接続は一切行いません。</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetoothがオフになっているか、見つかりません。コンピュータのBluetooth設定でオンにすると、デバイスが接続されたときに表示されます。</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>このコンピュータの外には何も送信されません。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>デバイスが切断されたときにノッチに短く表示</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>ケースを開いたときにバッテリー残量を表示</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>このコンピュータのすぐそばでケースを開いたときのAirPodsまたはBeats</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods と Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>カレンダーを開きます</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>ビデオ通話あり</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>カレンダーを開く</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>参加するには xdg-utils をインストール</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>参加するには既定のブラウザを設定</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>会議アプリが開きませんでした</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>ノッチのナビゲーションに今後の予定を表示</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>オフ:選択したカレンダーフォルダをLumrikが読み込めません</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Lumrikが読み込むカレンダーフォルダを選ぶまでオフ</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>カレンダーフォルダを選択</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrikはカレンダーフォルダ(vdirsyncerやkhalが管理するフォルダ)内の.icsファイルを読み込んで、ノッチに予定を表示します。</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>別のカレンダーフォルダを選択</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>選択したカレンダーフォルダをLumrikが読み込めません。読み込めるフォルダを選ぶと、ノッチに予定が表示されます。</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>予定はこのコンピュータの外には送信されません。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダを選択…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>まだ何もコピーしていません</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>画面の共有中は非表示</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>共有や録画が終わるとクリップボードが戻ります。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>「%1」のピン留めを外す</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>「%1」をピン留め</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>コピーしたテキスト、リンク、画像、ファイルがここに表示されます。
秘密として示されたコピーは保持されません。</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを解除</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>、ピン留め済み</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>クリップボードにコピーします</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>ピン留め以外をすべて消去</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>先頭にピン留め</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>新しい項目としてクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>イベントをデフォルトのカレンダーに追加します</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>実行中</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>履歴は空です</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1件(ピン留めを含む)</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n件(ピン留めを含む)</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>クリップボードの履歴</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>最近コピーしたものをノッチのナビゲーションに表示</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持する件数</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>ピン留めした項目は解除するまで残ります</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>画面共有中は隠す</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>画面の共有中や録画中は、クリップボードのページとバナーに項目を表示しません</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>履歴はこのコンピュータのメモリにだけ置かれます。保存されることはなく、Lumrik を終了するかモジュールをオフにすると消えます。パスワードマネージャーからのコピーと、コピー元のプログラムが秘密として示したコピーは無視されます。普通のエディタからコピーしたパスワードは、ほかのテキストと同じように保持されます。</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>コインを追加</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>チャートを表示</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>ウォッチリストを編集</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>最近の色</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを解除</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>コピー形式</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>スポイトをクリックしてから画面上の任意の色をクリックすると、どこにでも貼り付けられます。Escでキャンセルします。最近の色はクリップボードのページのヘッダーにあるほか、スポイトを右クリックしても表示できます。色はこのコンピュータに保存されます。</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>ノッチに表示</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>ノッチのナビゲーションにスポイトを表示。どちらの場合もショートカットは使えます</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>コピー形式</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>どこからでも色を選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>最近の色</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>最近の%n色。ピン留めした色は解除するまで残ります</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>カラーピックはオフです：この Wayland デスクトップにはカラーピッカーのポータルがありません。</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>色の取得はオフです：このデスクトップにはカラーピッカーのポータルがありません。sway などの wlroots デスクトップでは xdg-desktop-portal-wlr と slurp をインストールし、PipeWire を動かしたまま Lumrik を起動し直してください。</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>このデスクトップでは色の取得は xdg-desktop-portal-wlr を通ります。PipeWire が動いていて slurp がインストールされている必要があります。</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>ポインタの下に色がありません</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>時計を開く</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り%1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1、ほかに1個のタイマー</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1、ほかに%2個のタイマー</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>オフにするまでオン</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>残り%1</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactMusicView</name>
    <message>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>再生中、%1、%2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>通貨</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>法定通貨のレートは1日ごとに更新され、オフラインでも使えるよう保存されます。コインの価格は暗号資産の更新間隔に従います。</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>通貨換算</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>ノッチのナビゲーションに換算ツールを表示</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>オフにすると換算ツールから除外されます。どちらか一方は常にオンのままです。</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>暗号資産</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>追跡中のコイン</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>法定通貨</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>ドル、ユーロなど世界の通貨</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>デフォルトのペア</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>換算元の通貨</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>換算先の通貨</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>コインを追加</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>追跡中の暗号資産はありません</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>価格を読み込み中…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>前のコイン</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>次のコイン</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>概算レート</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>チャートはオフラインです</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>このトークンのチャートはありません</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1（%2建て）</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>価格チャート</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>コインが価格を超えたときに通知</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1件のアラート</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n件のアラート</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>暗号資産と株式は、ノッチでそれぞれ別のセクションになります。</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>コインと株式は、ノッチの1つのセクション「マーケット」にまとめて表示されます。株式は追加すると表示されます。</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>マーケット</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>ノッチにコインと株式を表示</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>暗号資産モジュール</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>ノッチに暗号資産の価格を表示</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>株式モジュール</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>ノッチに株価を表示</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>暗号資産と株式を分ける</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>ノッチで「マーケット」の代わりに2つのセクションを表示</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>デフォルトの表示通貨</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>閉じたノッチ</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>オフにすると、価格はノッチを開いたときだけ表示されます。音楽とライブアクティビティは引き続き閉じたノッチに表示されます。</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>閉じたノッチに価格を表示</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>コインを自動で切り替え</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>追跡中のコインを順番に表示します。オフにすると選んだコインのままです</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>切り替え間隔</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>次のコインに切り替えるまでの時間</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>市場データ</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>価格はLumrikの価格サービス(全員に同じキャッシュファイルを配信し、コインのリストや識別子は送信されません)から取得し、予備として取引所に直接問い合わせます。DEXトークンの価格はオンチェーンの取引ペアから算出します。</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>価格は取引所から直接取得します。DEXトークンの価格はオンチェーンの取引ペアから算出します。</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>更新間隔</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>価格の更新と価格アラートの確認の頻度</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>価格アラート</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>ノッチが閉じている間、その横にコインと価格を表示</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>価格の表示</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変動</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>価格を白で、または当日の変動を表示：上がれば緑、下がれば赤</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>暗号資産の更新間隔</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>通貨を検索</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>価格を取得できません</translation>
    </message>
    <message>
        <source>From</source>
        <translation>換算元</translation>
    </message>
    <message>
        <source>To</source>
        <translation>換算先</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>暗号資産</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>法定通貨</translation>
    </message>
</context>
<context>
    <name>lumrik::DownloadNotificationSettingsRows</name>
    <message>
        <source>Choose the folder your browser saves downloads to</source>
        <translation>ブラウザがダウンロードを保存するフォルダを選択</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>ファイルのダウンロードが完了したときに「トレイに追加」と「フォルダに表示」付きで表示</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>オフ:Lumrikがこのフォルダを読み込めません。権限を確認するか、別のフォルダを選択してください</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Lumrikがこのフォルダを参照できるようになるまでオフ</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Lumrikにこのフォルダの参照を許可</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrikはバナーを表示するために、ダウンロードフォルダ内の新しいファイルの名前、サイズ、プレビューだけを読み込みます。</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrikはこのフォルダを参照できません</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>フォルダの権限を確認するか、別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>このコンピュータの外には何も送信されません。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>「ダウンロード」を使用</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>ダウンロードフォルダ</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>フォルダが見つかりません</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>別のフォルダを選択するか、「ダウンロード」に戻してください</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1。Lumrikはここにある新しいファイルの名前、サイズ、プレビューだけを読み込み、このコンピュータの外には何も送信されません。</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>通貨を入れ替える</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>通貨を検索</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>%1から換算</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>%1に換算</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>換算元</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>換算先</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>ファイルトレイ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>トレイからすべてのファイルを削除</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>離すと追加</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>トレイは空です</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>ノッチにファイルをドロップすると、すぐ手の届くところに置いておけます</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Lumrikを終了するまでここに残ります</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>シャッフル オン</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>シャッフル オフ</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>1曲リピート</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>リピート オン</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>すべてリピート</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>リピート オフ</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>15秒戻る</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>15秒進む</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>歌詞を隠す</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>歌詞を表示</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>再生していません</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>音楽プレーヤーで再生すると
ここに表示されます。</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>再生中、%1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>再生中、%1、%2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>1曲</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>オン</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>顔のスキャン</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1パーセント</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>カメラが見つかりません。ノートパソコンのふたを開けるか、カメラを接続してください。</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>時間がかかりすぎました。明るさにむらのない場所で、画面から腕の長さほど離れて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>画面がロックされたため、登録を中止しました。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>お使いのアカウントではカメラを開けません(通常はvideoグループへの所属が必要です)。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>顔認証を設定</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>ログインパスワード</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>顔の登録には、ログイン時に使うパスワードが必要です。パスワードはシステムが確認し、Lumrikは保持しません。</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>ログインパスワード</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>カメラ:%1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>顔認証の準備ができました</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>ロック画面での使い方は次のとおりです。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>あなたの顔</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>顔認証を許可</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>顔認証をスキップ</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>スキップすると顔認証はオフになります。顔は保存されたままなので、後で設定 › ロック画面でオンにすれば完了できます。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>顔認証に必要なものを確認中…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>先に顔を登録してください。</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>顔認証に必要なものはすべて揃っています。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>顔でロックを解除</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>コンピュータに戻ったら、画面を見て一度まばたきしてください。</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>このコンピュータ内にとどまります</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>顔テンプレートはログインキーリングに保存されます。何もアップロードされません。</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>カメラを使うのは数秒だけ</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>ロック画面に戻ったときだけ使います。通常のカメラには深度センサーがないため、これは便利機能であり、指紋リーダーほどの安全性はありません。</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>顔認証を設定</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrikはカメラにアクセスできません。</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>まず、ログインパスワード</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrikは顔を保存する前に、あなたがこのアカウントの所有者であることを確認します。パスワードは保存されません。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>ログインパスワード</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>カメラを見てください</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>頭をゆっくりと、小さく円を描くように動かしてください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>カメラを起動中…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% 完了</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>顔を保存しました。</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>あと少しです</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>顔認証を開始するには、まだ許可が必要です。</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>顔認証がオンになりました</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>ロック画面でコンピュータを見て、一度まばたきしてください。設定 › ロック画面でいつでも変更できます。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>ロック画面で、Ctrlキーだけをすばやく2回押します。</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>自動でも開始します</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>コンピュータに戻ると、自動的にあなたの顔を探します。</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>そして一度まばたき</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>顔が認識されたら、まばたきするとセッションのロックが解除されます。</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Ctrlキーをすばやく2回押す</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>準備が整いました</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrikはノッチに常駐しています。呼び出し方は次のとおりです。</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>ノッチにポインタを重ねると開きます。ポインタを離すと閉じます。</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>どこでも%1を押すと開閉できます。</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>トレイアイコンから、設定、アラート、このツアーをもう一度開けます。</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>コインや株式のベルをクリックすると、価格アラートを設定できます。</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>オフのまま：%1。設定 › プライバシーでいつでもオンにできます。</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Lumrikツアー</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>前のステップを表示します。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>ツアーを終了して設定を開きます。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>ツアーをスキップ</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>ツアーを終了します。Escキーでも終了できます。</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>ツアーを終了します。</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>次のステップを表示します。</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <comment>the stop&apos;s title, where it is in the tour (Part 2 of 5), what the button does</comment>
        <translation>%1、%2。%3</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeController</name>
    <message>
        <source>The charger was unplugged, so your computer can sleep again</source>
        <translation>充電器が外されたため、コンピュータは再びスリープできます</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>バッテリー残量が%1%を下回ったため、コンピュータは再びスリープできます</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>コンピュータは再びスリープできます</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>スリープ防止が終了しました</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>あと1時間</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>スリープ防止を開始できませんでした</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>バッテリー残量が%1%を下回っています。充電器を接続するか、設定 › その他で変更してください</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>今はコンピュータが許可しませんでした。少し待ってからもう一度お試しください</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>コンピュータのスリープを防止しています</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>オフにするまで</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>スリープ防止はオフです</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>スリープを止められる logind もセッションマネージャーもここでは動いていません。完全なデスクトップセッションにログインしてください</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>システムがこのアカウントにスリープの抑止を許可しませんでした。管理者に問い合わせてください</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>オンの間、コンピュータが自動でスリープすることはありません。ただし、蓋を閉じるとスリープする場合があります。トレイメニューからも使えます。</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>今日。その時刻を過ぎている場合は明日</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>ディスプレイをオンのままにする</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>オフの場合、コンピュータは起きたままでも、画面は暗くなったりスリープしたりします</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>バッテリー残量</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>バッテリー残量が少なくなったら停止</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>バッテリー駆動中にこの残量を下回ると終了します</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>電源が外れたら停止</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>充電器が外されると終了します</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>ノッチに表示</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>オンの間、閉じたノッチにカップと残り時間を表示</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>どこからでもスリープ防止をオン/オフ</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>コンピュータが自動でスリープしないようにします</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>オフにするまでオン</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>オン · 残り%1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>お使いのデスクトップのロック画面には他のプログラムの内容が表示されないため、これらはオフのままです。</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>ロック画面に表示</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>利用できません:このデスクトップのロック画面の上には何も表示できません</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>ロック画面の音楽コントロール</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>お使いのデスクトップのロック画面には、プレーヤー自身のコントロールが表示されます</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>顔認証</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>このカメラ用に登録…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>もう一度登録</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>登録…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>戻ったときに自動的に開始</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>ポインタを動かす、キーを押す、またはディスプレイをスリープから復帰させると、短いスキャンが始まります</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>あなたの顔</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動(%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1(未接続)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>マーケット</translation>
    </message>
</context>
<context>
    <name>lumrik::MediaKeyNotificationView</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>歌詞を読み込み中</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>歌詞なし</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>インストゥルメンタル</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>オンにすると、ブラウザでの再生は音楽サービス(%1など)の場合のみ表示されます。音楽アプリには影響しません。</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Spotifyなどの音楽アプリや、ブラウザで開いた音楽サイトで動作し、自動で検出します。アプリを選ぶ必要はありません。</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>音楽モジュール</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>ノッチに音楽プレーヤーを表示</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>歌詞ボタンを表示</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>同期歌詞。表示するときだけ取得します</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>出力デバイスボタンを表示</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>音楽ページからサウンドの再生先を選択</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>再生を自動で検出</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>再生を検出したら音楽に切り替え</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>ブラウザでの再生</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>音楽サイトのみ</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>ブラウザの動画やその他のサイトを無視</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1、ミュート</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>この出力の音量はこのコンピュータから変更できません</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>この出力では使用できません</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>サウンドのミュートを解除します</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>サウンドをミュートします</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>非表示:Lumrikは内蔵ディスプレイにのみ表示されます</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>カメラノッチ付きの内蔵ディスプレイ</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>内蔵ディスプレイ</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>メインディスプレイ</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>外部ディスプレイ</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>アイランドは上端中央のすぐ下に浮かびます。各スタイルのサイズと位置は上の「サイズと位置」で設定します。設定していないディスプレイでは、カメラノッチのあるディスプレイ、なければメインディスプレイにノッチを表示します。</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>%1のスタイル</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>ノッチ</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>内蔵ディスプレイのみ</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>内蔵ディスプレイがオンの間、他のディスプレイには何も表示しません。蓋を閉じているときは上の選択が適用されます</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>バッテリー駆動中に%1になったとき</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>ライブアクティビティ</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>発生している間、閉じたノッチに表示するもの。スイッチをオフにすると、その確認自体を完全に停止します。</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>時計のタイマー</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Lumrikに読み取りアクセスが許可されるまでオフ</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrikは時計のタイマーを読み取れません</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>このコンピュータで時計のタイマーフォルダへの読み取りアクセスを許可する必要があります。フォルダを開いてLumrikに読み取りアクセスを与えてから、戻ってきてください。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>音量と明るさ</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>変更中にレベルを表示</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>充電器を接続したときにバッテリー残量を表示</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>バッテリーアラート</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>通知音とともに、ノッチの下に通知として表示されます。</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>充電器が外されました</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>コンピュータがバッテリー駆動に切り替わったとき</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>接続中にバッテリーが満充電になったとき</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>%1 に書き込まれたタイマーをカウントダウンします</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik はそのフォルダのタイマーだけを読み取ります。</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>通知を閉じる</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>すべてのモジュールがオフです</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>設定でモジュールをオンにしてください。</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>ドロップしたファイルを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>バナー</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>発生時にノッチ内またはノッチの下に表示されます。価格アラートとミーティングのリマインダーは「価格アラート」と「カレンダー」で設定します。</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>通知が表示されたときに鳴ります</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>テスト通知</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>サウンド付きのサンプルバナーをノッチの下に表示</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>価格アラートとミーティングのリマインダーはノッチの下に表示されます。サウンドはデスクトップのイベント音の音量に従い、イベント音がオフのときは鳴りません。</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>価格アラートとミーティングのリマインダーはノッチの下に表示されます。サウンドはデスクトップのイベント音の音量に従います。デスクトップのサウンド設定でイベント音がオフのため、鳴りません。</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Lumrikの通知です</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>価格アラートとミーティングのリマインダーはこのように表示されます</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>顔認証をスキップ</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Lumrikを使い始める</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>ツアーをスキップ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>ツアーを閉じる</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Lumrikへようこそ</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>自分好みに</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>ノッチに表示するものを選びます。これらはすべて後から設定で変更できます。</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>フォローするコイン</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>トレイアイコン</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>モジュール</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>価格アラートを設定</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>価格アラート、%1件有効</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>%1のアラート</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>現在 %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1回</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>1回通知したら、アラートを発動済みとして残す</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>価格が目標を超えるたびに通知(最大1時間に1回)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>目標価格</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>アラートを設定</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>通知がオフのため、アラートはノッチの下にのみ表示されます。</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>アラートを再設定</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>アラートを削除</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>ヘッドフォンとBluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>ヘッドフォンやスピーカーが接続されたときに、バッテリー残量とともに表示するため。</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>ダウンロードのバナー</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>ダウンロードの完了を知らせるため。読み込むのは新しいファイルの名前、サイズ、プレビューだけです。</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>応答を待っています</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>プライバシーを第一に設計</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>価格、音楽、ノッチは許可なしで動作します。</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>必要なときだけ確認</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>顔認証、ウインドウスイッチャー、価格アラートをオンにすると、Lumrikはまず許可が必要な理由を説明します。</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>このコンピュータ内にとどまります</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>ファイル、音楽、カレンダー、カメラはこのコンピュータ内にとどまります。価格は公開されている市場データで、アカウントなしで取得します。</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>いくつかの許可</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>価格、音楽、ノッチには許可は不要です。以下の機能はオンになっていて、動作にはあなたの許可が必要です。</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>ファイル、音楽、カレンダー、カメラはこのコンピュータ内にとどまります</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>匿名の使用回数を共有</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>どのページが表示されたかなど、いくつかの回数がLumrikの改善に役立ちます。あなたが読んだもの、再生したもの、入力したものは含まれません。</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>設定 › プライバシーで、すべての許可とその変更場所を確認できます。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>今はオフ</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>ここで許可をスキップすると、設定 › プライバシーでオンにするまでオフのままです。そこにはすべての許可が表示されます。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a permission&apos;s row as a screen reader reads its answer: the permission, the answer</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>lumrik::ProgressBarView</name>
    <message>
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>全%2のうち%1</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>画面をロックしています…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>スリープしています…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>%n個のアプリを終了してスリープします…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>%n個のアプリを終了してロックします…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>%n個のアプリを終了しています…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>何もしない</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>%n秒後に実行します。今すぐ実行するには%1を押してください</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>%2個中、残り%1個…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>%1を待っています</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>%1と他%n個のアプリを待っています</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>保存の確認をしている可能性があります。強制終了はしません</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>それでもスリープ</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>それでもロック</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>終了するアプリはありません</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>ファイルマネージャ、Lumrik、開いたままにするアプリは終了しません</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n個のアプリを終了しました</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>コンピュータはスリープしませんでした</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>システムがサスペンドを拒否しました。デスクトップのサスペンドを使ってください</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>すべて終了してスリープ</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>アプリには閉じるボタンと同じ方法で終了を求めます。保存を確認するアプリがあれば、応答するまでコンピュータはスリープせず、強制終了は一切しません。スリープをやめるにはバナーを閉じてください。ファイルマネージャとLumrikは常に開いたままです。</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>1つのショートカットで開いているアプリをすべて終了し、コンピュータをスリープさせます</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>すべてのアプリが終了したら、コンピュータをスリープします</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>ディスプレイがスリープして画面がロックされます。ダウンロードや音楽は続きます</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>アプリを終了するだけ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>カウントダウン中にもう一度押すとスキップします</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>終了後の動作</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>他に実行中のアプリはありません</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>実行中のアプリを追加</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>ここにあるアプリは実行したままになります</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>%1も終了</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1を削除</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>最近の色</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを解除</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>最近のペア:%1から%2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>アップデートを推奨</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>このバージョンのLumrikは古くなっています。アップデートすると最新の修正が適用されます。</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>許可…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Lumrikの設定</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>ノッチを共有</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Xなどに投稿できる、ノッチの画像です。</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>再生中の曲を表示</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Xに投稿</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>カードには再生中の曲が表示されます。それ以外はすべて公開されている市場価格かサンプルです。</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>カードに載るのは公開されている市場価格とサンプルだけです。カレンダーと音楽には架空の1日と曲が表示されます。</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>カードを保存</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG画像 (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>カードのプレビュー：%1 ページのノッチ</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>カードのプレビュー：%1 ページのノッチ、%2 付き</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>画像をコピーしました — 投稿にペーストしてください(Ctrl+V)。</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>画像をコピーしました。</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>画像を保存しました。</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>画像を作成できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>コピーされませんでした。もう一度コピーしてください。</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>ノッチを共有</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>チャートはオフラインです</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>価格チャート</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>株式</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>株式一覧</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>株式を検索</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>名前またはシンボルで追加(例:Apple、0700.HK)</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>閉じたノッチの株式</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>閉じたノッチのローテーションにコインと一緒に株式が加わります。</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>閉じたノッチに株価を表示</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>閉じたノッチに株式と変動を表示</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>株式市場データ</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>価格はこのコンピュータからYahoo Financeに問い合わせ、Lumrikの価格サービスを予備として取得します。株式の市場が開いている間だけ更新されます。米国以外のほとんどの市場は約15分遅れです。最後の価格はこのコンピュータに保存されるため、オフラインでも表示されます。</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>更新間隔</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>開いている市場の更新と株式アラートの確認の頻度</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>株式アラート</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>株式のページのベルでアラートを設定します。アラートは「価格アラート」ページの価格アラートのスイッチに従います。</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>株式はまだありません</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>下で検索して追加してください。</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1を上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1を下へ移動</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>リストがいっぱいです</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>別の株を追加するには1つ削除してください。</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>現在検索を利用できません</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>フォロー中</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>株式アラートはありません</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>株式が価格を超えたときに通知</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>アラートを削除</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>株式の更新間隔</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>チャートの期間</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>ファイルを開きます</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダに表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>形式を変換</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>トレイから削除</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>トレイを空にする</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>時間がかかりすぎました</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>変換されませんでした: 文書のページ数が %1 を超えています。</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>変換を中止しました: 1 時間を超えました。</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>変換を中止しました: 結果がディスク容量を使いすぎます。</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1 ページ超</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1を削除</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>ウォッチリストから削除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>すでにウォッチリストにあります</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>ウォッチリストに追加</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>、ウォッチリストに登録済み</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>コインはまだありません。下で追加するとノッチに表示されます。</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>ウォッチリスト</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>ウォッチリスト</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>コインを追加</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>コインをドラッグして並べ替えます。検索では大手取引所のコインと分散型取引所のトークンが見つかります。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 / %2 コイン</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>ウォッチリストがいっぱいです</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>名前またはシンボルでコインを追加</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>人気</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Lumrikへようこそ</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>ノッチがついに活躍します:暗号資産、株式、音楽に、ポインタを重ねるだけでアクセスできます。</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>マーケット</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>フォローしているコインと株式の価格と1日チャート。</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>再生中の曲のアートワークとコントロール。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>通貨とコインを、ポインタを重ねるだけで換算。</translation>
    </message>
</context>
</TS>
