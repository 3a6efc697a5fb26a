<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>让屏幕顶部派上用场:加密货币和股票价格、换算器、音乐、剪贴板、日历和文件托盘。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>导览</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>欢迎导览</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>重新播放介绍和权限步骤。</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>重新播放导览</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>刘海导览</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>重新播放刘海的引导导览。</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>分享…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>分享你的刘海</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>一张可发布的刘海图片，显示示例价格，不含你自己的任何数据。</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>没有与“%1”匹配的结果。</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>搜索暂时不可用,请稍后再试。</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>你的列表已满。移除一只股票后才能添加新的。</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>全球市场的股票、ETF 和指数。</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>没有与“%1”匹配的股票。</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>搜索暂时不可用,请稍后再试。</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>现在 %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>现在 %1。</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>涨破 %1 后再次提醒</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>跌破 %1 后再次提醒</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>等待中:价格以 %1 显示,此提醒使用 %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>近似汇率 · 当前约 %1。实时汇率加载后触发。</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>已启用 · 当前 %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 已低于该价格。</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 已高于该价格。</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>最多可保留 %n 个提醒。</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>无法保存提醒。</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>重新启动 Lumrik 以使用%1。</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>授予访问权限</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>浏览器访问</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>充电器已断开</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>正在使用电池,%1%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>电量严重不足</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>剩余 %1%。请尽快连接充电器</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>你可以拔下充电器了</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>蓝牙设备</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>充电盒已打开</translation>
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
        <translation>充电盒</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik 可以查看 %1 中哪个标签页正在播放</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>允许 Lumrik 查看 %1 中哪个标签页正在播放</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>已为 %1 阻止</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>打开 Chrome、Chromium 或 Brave 以查看其状态</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>今天没有更多日程</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>没有日程</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>没有定时日程</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>显示接下来的日程</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>显示 %1,%2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>已添加日程</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>请在设置中选择一个 Lumrik 可写入的日历文件夹,然后重试。</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>此版本无法读取日历文件。</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>无法添加日程。</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>还有 %1 个</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 个全天</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>点按以添加日程</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>在 %1 新建日程</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>加入 %1 会议</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>有日程</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>上一周</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>下一周</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>返回接下来的日程</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>在日历中打开</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>重新显示接下来的日程</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>全天：%1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>%1 小时后</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1 小时 %2 分钟后</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>未能打开：缺少 xdg-open。请安装 xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>未能打开：请在桌面设置中选择默认网页浏览器</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>未能打开：会议应用没有启动。请检查它是否已安装</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>会议未能打开</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>日程标题</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>提前 15 分钟</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>推迟 15 分钟</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>将日程添加到默认日历</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>无法读取日历文件夹</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>日历不可用</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>在刘海中查看你的一天</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>所选文件夹都无法读取。请在 设置 › 日历 中重新选择。</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>一眼看到你的下一个会议和加入按钮。选择日历同步到的文件夹;日程保留在这台电脑上。</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>选择日历文件夹</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>今天和明天</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>选择日历同步到的文件夹,以在刘海中显示日程</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>所选文件夹都无法读取</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>新日程和邀请</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>你的某个地址已拒绝的邀请会被隐藏。</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>新日程添加到</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>刘海的编辑器写入的日历</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>你的地址</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>you@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>接收邀请的邮件地址,用逗号分隔</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>刘海</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>日程来自每个所选文件夹。已拒绝的邀请会被隐藏。</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>显示日程的范围</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>明天的日程显示在今天的下方</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom、Microsoft Teams 和 Webex 若已安装则在其应用中打开,否则在浏览器中打开。Google Meet 总是在浏览器中打开。</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>会议提醒</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>视频通话前 5 分钟和开始时,在刘海下方显示带加入按钮的横幅</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>在应用中打开会议</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>“加入”会打开会议应用而不是浏览器</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>充分利用</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik 读取这台电脑上的日历文件夹,因此任何同步到其中的账户都会显示:Google、Microsoft Exchange 和 Outlook.com、iCloud、Yahoo、Nextcloud 和其他 CalDAV 服务器,以及订阅的日历。设置 vdirsyncer(或其他 CalDAV 同步工具)把账户同步到文件夹,然后在上方添加该文件夹。</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>连接你的账户</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>将 Google、Outlook 或其他账户同步到日历文件夹</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>支持的会议链接</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom、Google Meet、Microsoft Teams、Webex 和 FaceTime,从日程的链接、地点或备注中识别</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>选择日历文件夹</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik 读取这些文件夹中的 .ics 文件(vdirsyncer 和 khal 使用的 vdir 结构),在刘海中显示你的日程。它们绝不会被发送到任何地方。</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>日历文件夹</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>在这台电脑上找到:%1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>第一个可写入的日历</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>正在读取 %n 个文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>总结</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>整理</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1,全天</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>未复制</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>桌面没有让 Lumrik 使用剪贴板。请再复制一次。</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>图像 %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + 另外 %2 个</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>安全网页链接</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>网页链接</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>位于 %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 和另外 %2 个</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>长文本</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>正在读取文本…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>在这台电脑上读取此图片中的文字并复制</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>图像中的文本</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新日程</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>已添加到日历</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建议</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>这台电脑无法翻译此语言。</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>无法翻译此文本。</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>此图像中没有找到文本。</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>请允许 Lumrik 使用你的日历,然后重试。</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>没有可添加日程的日历文件夹。</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>无法添加日程。</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>将“%1”添加到日历?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>从%1翻译?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>整理此 JSON?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>以整齐缩进的形式复制</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>清理此链接?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>去除跟踪参数后复制</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>无法读取此图像。</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>安装软件包 %1 以将%2翻译为%3。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1：选项“%2”需要一个值</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1：未知选项“%2”（参见“%1 --help”）</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1：“%2”和“%3”不能同时使用</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>打开或关闭指针所在显示器的刘海（Lumrik 未运行时先启动它）</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>显示设置窗口</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>退出正在运行的 Lumrik</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>同时输出启动步骤和其他详情</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>每个显示器顶部的刘海：行情、音乐、文件和快捷工具。</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>在运行时再次启动，Lumrik 会把请求交给正在运行的副本，然后退出。</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>快捷键开启时，像该快捷键一样全部退出并睡眠</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>快捷键开启时，像该快捷键一样开启或关闭保持唤醒</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>快捷键开启时，像取色器的快捷键一样从屏幕选取颜色</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1：没有显示器，无法启动（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1：没有显示器，无法启动（无法打开 X11 显示器“%2”）</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1：Lumrik 未在运行</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1：没有显示器，无法启动</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1：没有可联系正在运行的 Lumrik 的会话总线</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>在卡片上松开即可保留</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>文件托盘中有 1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>文件托盘中有 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 个文件 · 在卡片上松开即可保留</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n 个文件 · 在卡片上松开即可保留</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>文件托盘</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>已保存 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>留待稍后使用</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>正在加载价格…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>价格不可用</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>汇率不可用</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>美元</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>欧元</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>英镑</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>日元</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>加元</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>澳元</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>瑞士法郎</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>人民币</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>土耳其里拉</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>韩元</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>巴西雷亚尔</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>印度卢比</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>墨西哥比索</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>新加坡元</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>港币</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>近似汇率</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>%1 的汇率</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik 意外退出</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>发送崩溃报告以帮助修复问题?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>CryptoDayFigures</name>
    <message>
        <source>Vol</source>
        <translation>成交量</translation>
    </message>
    <message>
        <source>High</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>最低</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>正在加载图表</translation>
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
        <translation>Lumrik 会继续尝试。</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>价格离线</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>图表离线</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik：打开或关闭刘海</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>打开或关闭指针所在显示器的刘海</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>退出所有打开的应用，然后按设置睡眠或锁定</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik：全部退出并睡眠</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>开启或关闭保持唤醒</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik：开启或关闭保持唤醒</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>从屏幕选取颜色</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik：选取颜色</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 已下载</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>已下载 %n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>已复制 · 按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>添加到托盘</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>全部添加到托盘</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>面部分析模块缺失或已损坏（%1）</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>面部特征点模型缺失或已损坏（%1）</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>此版本不含面容解锁</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>未安装人脸识别模型（%1）</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>人脸识别模型已损坏（%1）</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>为此摄像头设置人脸解锁</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>你的面孔尚未在“%1”上录入</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>录入</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>这不是此账户的登录密码。</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>无法验证你的密码。请稍后再试。</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>你的账户无法打开摄像头(通常需要加入 video 组)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>此版本的 Lumrik 不提供此功能</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>请在下方录入你的面部</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>为“%1”录入你的面部</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>可以开启了</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>已开启。回来时看向摄像头并眨一次眼</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>已开启。打开“自动开始”后,你回来时它就会自动查看</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>仅在“自动开始”开启时查看</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>看向摄像头即可解锁</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>已为 %1 录入</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>已录入</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>只需几秒钟:看着摄像头,让头部转一圈</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>人脸解锁只是一项便利功能,安全性不如密码。它使用普通摄像头:你的照片或视频,或与你长得很像的人,都可能解锁你的会话。你的面部模板保存在密钥环中,你运行的任何程序都能读取它。不会保存任何密码:录入面部时会要求输入一次登录密码,并由系统进行验证。屏幕锁定期间,摄像头每次只查看几秒钟,每次锁定累计不超过 20 秒,每小时不超过两分钟,且绝不会保存任何画面。</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>已开启。在锁定屏幕上快速按两次 Ctrl</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>在锁定屏幕上快速按两次 Ctrl 即可解锁</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>看向摄像头即可解锁,或快速按两次 Ctrl</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>不可用：%1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>请重新设置面容：面容解锁现在用另一种方式区分面孔</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>由旧版面容解锁创建：请重新设置</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>你的面部已录入，但密钥环已锁定，面容解锁无法读取。请解锁密钥环，或注销后重新登录</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>面容解锁无法读取你的面部：没有密钥环响应。请注销后重新登录，或检查桌面的密钥环是否在运行</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>已录入，保存在已锁定的密钥环中</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>关闭“回来时自动开始”后，只有在你连按两次 Ctrl 时才会查看。</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>关闭“回来时自动开始”后，屏幕锁定期间不会查看。</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>“%1”未连接。请连接它,或在设置的“摄像头”中选择“自动”。</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>“%1”未连接</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>没有可用的摄像头</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>正在启动摄像头…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>人脸解锁已记住你的脸。回到锁定屏幕时,眨一次眼即可。</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>请将你的脸置于圆圈中央。</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>请再靠近一点。</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>请确保画面中只有你的脸。</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>请直视摄像头。</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>请缓慢转动头部,完成圆圈。</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>继续。把圆圈的其余部分填满。</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>已完成。</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>录入面部需要你的登录密码。</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>无法保存到密钥环。</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>你刚刚发送过反馈。请在 %n 秒后重试。</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>目前消息过多。你的消息已保留,请几分钟后再试。</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>无法接受此消息。请尝试缩短内容或关闭诊断信息。</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>暂时无法发送。你的消息已保留,请稍后再试。</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>你似乎处于离线状态。你的消息已保留,请在联网后再试。</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>,刘海 %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>,内建</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>已询问</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>从未询问</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2(单向哈希值,并非 ID 本身)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>包含诊断信息</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>帮助我们更快找到问题</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>包含的内容</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>始终发送</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>类型、正文,以及你填写的邮箱(如有)</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>电脑型号</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>诊断信息附加的内容</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>诊断信息(已关闭,不会发送)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>已开启的模块</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Lumrik 日志</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>最后 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>绝不包含你的剪贴板、日历、音乐和文件。</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>想法</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>谢谢!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>你的反馈已发出。</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>还可输入 %n 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>发现了错误或有什么想法?我们会阅读每一条消息。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>用于回复的邮箱(可选)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>这看起来不像邮箱地址。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>发送(Ctrl+Return)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>发生了什么?你原本期望怎样?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>怎样能让 Lumrik 更好用?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>想说点什么?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>始终显示加密货币价格</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>始终显示音乐播放器</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>音乐模块已关闭,因此与“自动”相同</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>播放时显示音乐。加密货币模块已关闭</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>播放时显示音乐。关闭的刘海中的价格已在加密货币设置中关闭</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>播放时显示音乐,否则显示加密货币</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>仅活动</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>仅外壳</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>在发生充电、耳机、计时器或音量等事件之前,关闭的刘海中不显示任何内容。将指针悬停在刘海上或点按以打开</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>关闭的刘海中不显示任何内容。将指针悬停在刘海上或点按以打开</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>顶部为黑色,向打开的刘海底部渐变为 Liquid Glass</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>打开的刘海为黑色,与屏幕顶部一致</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>桌面未接受此组合键。可能有其他程序正在使用。</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>刘海</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>关闭的刘海显示</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>关闭的刘海宽度</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>全屏时隐藏</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>当应用全屏(如视频)时,刘海会滑开。将指针移到顶部即可让它回来</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>重置图标排列</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>图标排列</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>在打开的刘海中按住任意图标(包括齿轮)即可移动图标</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>打开与反馈</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>悬停打开延迟</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>悬停后等待多久打开刘海</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>动画速度</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>刘海打开和关闭的速度</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>悬停打开延迟和动画速度</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>托盘图标和快捷键</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>两者都是可选的。关闭托盘图标后,刘海的齿轮按钮仍可打开设置。</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>从系统托盘打开刘海、设置和提醒</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>在任何地方打开或关闭刘海</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>请按快捷键…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass 需要合成器（例如 picom 或桌面自带的合成器）：没有合成器时，展开的刘海保持黑色</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>关闭的刘海以完整宽度显示全部内容,或按下方“宽度”能容纳的显示</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>与“完整”相同:不测量顶部面板,因此只有下方的“宽度”会使关闭的刘海变窄</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>关闭的刘海中仅显示图标,宽度最窄</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway 没有这个键的名称</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik 在此 X11 会话的每个窗口中接收它</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>正在请求桌面接收它…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>桌面门户没有接受它：只有在 X11 窗口拥有键盘时才有效</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME 把它作为自定义键盘快捷键之一，在每个窗口中接收</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>缺少 GNOME 的键盘快捷键设置：只有在 X11 窗口拥有键盘时才有效</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>添加到 GNOME 的键盘快捷键</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>桌面快捷键</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma 把它作为全局快捷键之一，在每个窗口中接收</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>在 ~/.config/sway/config 中</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma 没有接受它：只有在 X11 窗口拥有键盘时才有效</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>桌面通过其门户在每个窗口中接收它</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>在添加到 GNOME 的快捷键之前，只有在 X11 窗口拥有键盘时才有效</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>快捷键由 sway 接收：把这一行加入其配置并重新加载</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>快捷键由此桌面接收：在其设置中新建一个运行此命令的快捷键</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>一个运行 %1 的桌面自定义快捷键；关闭后会再次移除</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>由 sway 接收：这一行已在其配置中，对每个窗口都有效</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>在这一行加入 sway 的配置并重新加载 sway 之前，只有在 X11 窗口拥有键盘时才有效</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>第 %1 步,共 %2 步</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>阳光早晨</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>示例艺人</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>示例专辑</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>设计评审</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>与 Alex 的一对一</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>4 号会议室</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>带上路线图草案和关于外出集思会的问题。</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>团队站会</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>项目简介.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>情绪板</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12 个项目</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>我们把设计评审改到周四，议程尽量简短。</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>认识 Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>将指针悬停在刘海上或点按即可打开,也可以在任何地方按 %1 打开。</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>将指针悬停在刘海上或点按即可打开。</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>切换页面</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>点按图标即可在市场、音乐、日历等之间切换。</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>窗口切换器</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>按 %1 查看所有窗口,然后松开 %2 即可切换。</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>人脸解锁</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>看向摄像头即可解锁,或快速按两次 Ctrl。</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>在设置中开启人脸解锁,看一眼即可解锁你的电脑。</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>其他所有内容都在设置中。</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>省电模式下已暂停</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>电脑过热时已暂停</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>屏幕锁定时已暂停</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>使用电池时已暂停</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>仅在充电时</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>没有本地模型</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>本地模型已就绪。</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>此系统没有本地语言模型,因此没有摘要功能。添加到日历、整理、翻译和从图像复制文本仍可使用。</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>针对你复制内容的建议,显示在剪贴板和刘海中</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>剪贴板建议</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>日期可添加到日历,JSON 和带跟踪的链接可整理</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>在刘海中建议</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>为最有用的复制内容显示简短横幅</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>从图像复制文本</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>读取复制图片中的文本</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>总结复制的长文本</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>需要本地模型</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>翻译语言对来自 Apertium 软件包(如 apertium-eng-spa)。</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>为外语文本提供翻译</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>系统语言(%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>运行时机</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>屏幕锁定和省电模式下,模型处理会暂停。</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>运行模型处理</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 尚未下载</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>还没有翻译语言</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>安装软件包 %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>安装 Apertium 语言对</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>剪贴板历史记录已关闭</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>建议会显示在剪贴板历史记录的项目上</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>直到指定时间</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>直到手动关闭</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>持续 15 分钟</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>持续 1 小时</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>持续 2 小时</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>直到 %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>直到手动关闭</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>保持唤醒 · 已开启</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>保持唤醒 · 剩余 %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>登录时自动打开 Lumrik</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>正在等待你的批准。请在%1中允许 Lumrik。</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik 无法将自己添加到自动启动项。你可以在%1中添加。</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik 无法将自己从自动启动项中移除。你可以在%1中移除。</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>桌面的自动启动应用程序设置</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>打开自动启动文件夹</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>在已安装的应用中可用</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>登录时打开 Lumrik</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>看向你的电脑,或快速按两次 Ctrl</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>眨眼即可解锁</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>未能识别</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>请输入你的密码</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>需要重新设置人脸解锁</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>请把手从键盘上移开</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>人脸解锁不可用</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>请看向你的电脑</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>人脸解锁,%1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>已锁定。%1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>人脸解锁,正在扫描</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>人脸解锁,已识别</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解锁</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>密钥环操作失败(状态 %1)。</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 已可用</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik 已是最新版本</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>检查更新失败。请稍后重试。</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>上次检查:%1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>请稍后重试</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>你使用的是最新版本</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>查看新功能并更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>开发版本</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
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
        <translation>关于 Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>隐藏 Lumrik</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>退出 Lumrik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>关注一种加密货币、股票、ETF 或指数</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>关注一只股票、ETF 或指数</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>价格离线。Lumrik 会继续尝试。</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>正在加载价格…</translation>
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
        <translation>普通</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>文件托盘</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>股票</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>市场</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>新消息</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>网络已连接</translation>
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
        <translation>上移 %1 px</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>下移 %1 px</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>建议:%1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>使用建议尺寸</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>关闭的刘海尺寸</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>让关闭的刘海适配顶部面板</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>要调整的显示器</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>每台显示器保留各自的尺寸和位置</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>没有显示器显示岛</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>请在“显示器”中为某台显示器选择它。你在此处的设置会为其保留</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>尺寸和位置</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>刘海</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>岛</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>已将 %1 保存到文件托盘</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>已将 %n 个文件保存到文件托盘</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>每次,最多每 %1 一次</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>重复 · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>于 %1 触发</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>于 %1 触发 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 涨破 %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 跌破 %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 已涨破 %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 已跌破 %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>高于</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>低于</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>输入价格</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>必须高于当前价格</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>必须低于当前价格</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>上涨百分之 %1</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>下跌百分之 %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>无变化</translation>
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
        <translation>日历</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>其他应用的文件</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>价格提醒以桌面通知显示，仅在通知服务运行时显示。</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>日历模块中的下一个日程和会议链接，以及你从剪贴板添加的日程。Lumrik 读取你选择的日历文件夹。</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>人脸解锁会在锁屏界面寻找你的脸几秒钟。画面从不保存。</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>窗口切换器中的窗口预览，仅在其打开时截取。从不保存。</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>通过桌面的媒体播放器接口，读取并控制你的音乐应用和浏览器中正在播放的内容。</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>耳机和扬声器连接时显示它们及其电量。</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>在你选择声音从哪里播放时查找 AirPlay 扬声器。</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>“下载完成”横幅：新文件的名称、大小和预览。</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>仅用于读取你的时钟应用中的计时器。</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>只有当你在欢迎导览中点击“允许”，或打开或使用需要该权限的功能时，Lumrik 才会请求权限，并会先说明原因。这些权限所及的内容只在这台电脑上使用，从不发送到任何地方。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>打开桌面中此权限的设置</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>存储在这台电脑上</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>登录密钥环</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>人脸解锁的人脸模板，存放在 Secret Service 中。你运行的程序可以读取它。</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Lumrik 读取什么、发送什么、保留什么</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>不需要</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>未询问</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>人脸解锁会注意到你回到锁屏界面，窗口切换器使用 %1。</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>建议更新</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>此版本的 Lumrik 已过时</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>切换窗口</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>运行命令</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>打开终端</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>无法读取设置</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>已保存为 %1;使用默认设置启动</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>设置不会被保存</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 不是 Lumrik 可以写入的文件</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>无法保存设置</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 保持原样:%2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>无法保存缓存</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>已保留之前的副本：%1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>无法保存文件</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>已保存为 %1;已恢复上次完好的设置</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 不是 Lumrik 可以写入的文件；正在使用最后一份完好的设置</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Lumrik 在你电脑上的行为</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>金融</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>你关注的加密货币和股票</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>价格提醒</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>价格越过目标时通知你</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>正在播放的内容及其来源</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>一眼看到接下来的日程</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>最近复制的内容,一键即得</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>在刘海中换算货币</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>拾取屏幕上的任意颜色并复制</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>通知和 HUD</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>实时活动、横幅及其声音</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>电脑锁定时的刘海和面部解锁</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>针对你复制内容的本地建议</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>刘海之外的实用工具</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Lumrik 可以使用什么以及原因</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>版本、导览、反馈和条款</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>设置“%1”的值 Lumrik 无法使用。未做任何更改。</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>这些设置来自更新版本的 Lumrik。请更新 Lumrik 后再次导入。</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>此文件中没有此版本 Lumrik 可用的设置。未做任何更改。</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>此文件不是 Lumrik 设置文件,或已损坏。未做任何更改。</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Lumrik 设置 %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>你的设置已保存</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>将设置保存到文件</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>你的设置已导入</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>用你导出的文件替换当前设置</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>替换设置</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>你的偏好设置、关注列表和价格提醒集中在一个文件中,可保存或带到另一台电脑。面部解锁和剪贴板历史永远不会包含在内。</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>导出设置…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>导入设置…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>无法导出你的设置</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>无法导入这些设置</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>用“%1”替换你的设置?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>这将替换 %1 以及包含 %2 的关注列表。</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n 种加密货币</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>这将替换 %1。</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>你的价格提醒也会被替换为文件中的 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n 个提醒</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>之后无法恢复当前设置。面部解锁和这台电脑的显示器选择保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n 项设置</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>我的刘海终于有事可做了。</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>加密货币、股票、音乐和文件,就在屏幕顶端。</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>Linux 版</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>我的刘海终于有事可做了。🐦 Lumrik Linux 版</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>我的 Lumrik 刘海.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>这也是打开刘海的快捷键。请换一个。</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>这也是保持唤醒的快捷键。请换一个。</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>这也是“全部退出并睡眠”的快捷键。请换一个。</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>这也是取色器的快捷键。请换一个。</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>这也是窗口切换器的快捷键。请换一个。</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>桌面已将此组合键用于%1。请换一个。</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>桌面未接受此组合键。可能有其他应用正在使用。</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>输入快捷键…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>按住 %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>快捷键:%1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>请按新的组合键</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>点按以更改</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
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
        <translation>低 %1</translation>
    </message>
    <message>
        <source>Vol %1</source>
        <translation>量 %1</translation>
    </message>
</context>
<context>
    <name>StockFormatting</name>
    <message>
        <source>Delayed</source>
        <extracomment>Stocks page: the exchange&apos;s prices reach Lumrik about 15 minutes late</extracomment>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>已收盘</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>午间休市</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>截至 %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>股票</translation>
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
        <translation>基金</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>反馈与支持</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>报告错误、提出想法或提问</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>打开反馈表单</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>支持邮箱: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>这是真正的 Lumrik 吗?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>在浏览器中打开 %1</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>共享崩溃报告</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>此版本不可用:不会发送任何内容。</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>报告错误或提出想法</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>如果 Lumrik 崩溃,发送应用中出错的信息。绝不包含你的内容。</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>共享匿名使用计数</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>统计安装次数和欢迎导览的步骤。不涉及你或这台电脑的任何信息。</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>不发送</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik 意外退出</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>发送崩溃报告以帮助修复问题?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik 会告诉你有新版本,但自身不会安装任何内容:通过软件包安装的副本会从你的软件包管理器获取更新。</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>此构建已关闭更新。通过软件包安装的副本会从你的软件包管理器获取更新。</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>每天检查一次新版本</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>你的关注列表已满。移除一种加密货币后才能添加新的。</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>添加加密货币</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>你已离线。搜索需要网络连接。</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>搜索繁忙,请一分钟后再试。</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>搜索暂时不可用,请稍后再试。</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>没有与“%1”匹配的加密货币。</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>热门</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>按名称或代码添加加密货币</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>添加到市场</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>加密货币、股票、ETF 或指数</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>DEX 代币</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>热门</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>添加股票</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>名称或代码,如 Apple 或 0700.HK</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The add-stock sheet&apos;s row as a screen reader reads it: the symbol, the name and the exchange</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertRepeatMenu</name>
    <message>
        <source>How often this alert can notify you</source>
        <translation>此提醒通知你的频率</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>价格越线需经第二次读数或第二个交易所确认,短暂的波动不会触发提醒。一次性提醒触发后会留在列表中,直到你重新启用或删除;重复提醒会在价格回落并再次越线时再次通知。</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>价格提醒</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>加密货币价格越线时通知我</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>系统通知</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>没有正在运行的通知服务</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>新提醒</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>当价格</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>目标价格</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>添加提醒</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>你的提醒</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>现在 %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>还没有提醒</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>在上方添加,或点按刘海中加密货币上的铃铛。</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>重新启用</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>重新启用此提醒</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>删除提醒</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>窗口切换器</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n 个窗口</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>没有打开的窗口</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>没有与“%1”匹配的窗口</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>窗口切换器</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>使用你自己的按键,桌面自带的切换器仍保留 Super+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>在 X11 下无需此项:Lumrik 会在前台应用收到按键之前接收它们,并将你选择的窗口调到前台</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>在 X11 下无需此项:Lumrik 从桌面接管 Super+Tab,并将你选择的窗口调到前台</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>需要 X11 会话</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>在 Wayland 下,窗口切换器无法注册其快捷键。</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>窗口预览</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>显示每个窗口中的内容。仅在切换器打开时截取,从不保存或发送</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>正在等待 X11 会话。在 Wayland 下,切换器无法注册其按键</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>取代桌面的 Super+Tab 显示所有窗口,包括预览。松开 Super 即可切换</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>按 %1 查看所有窗口,然后松开 %2 即可切换</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik 仅在切换器开启时占用 Super+Tab:关闭切换器或退出 Lumrik 后,桌面即可重新使用它。预览仅在切换器打开时截取,从不保存或发送。</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik 仅在切换器开启时占用 %1,Super+Tab 仍归桌面使用。预览仅在切换器打开时截取,从不保存或发送。</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>任意键搭配 Ctrl、Alt 或 Super。按住 %1 并再次按 %2 可切换到下一个,同时按住 Shift 则返回上一个</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>取代桌面自带的 Super+Tab。按 Super+Shift+Tab 返回上一个</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>在 GNOME 的 Wayland 会话中，只有在 X11 窗口拥有键盘时你的按键才会到达 Lumrik，并且只列出 X11 程序的窗口</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>在 GNOME 的 Wayland 会话中，Super+Tab 由桌面自己的切换器接收，并且只列出 X11 程序的窗口</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>在此 Wayland 会话中，只有在 X11 窗口拥有键盘时你的按键才会到达 Lumrik，并且只列出 X11 程序的窗口</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>在此 Wayland 会话中，只有在 X11 窗口拥有键盘时 Lumrik 才会接收 Super+Tab，并且只列出 X11 程序的窗口</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>%1 由窗口管理器占用，因此 Lumrik 没有占用任何按键：窗口管理器一旦放开 %1，窗口切换器就会接手。预览只在切换器打开时拍摄，从不保存或发送。</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>这里 Super+Tab 由 GNOME 自己的切换器接收：要使用自己的按键，请选择“自定义”</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>在 GNOME 的 Wayland 会话中，Super+Tab 永远不会到达 Lumrik：它由 GNOME 自己的切换器接收。预览仅在切换器打开时截取，从不保存或发送。</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME 将 Super+Tab 留给自己的切换器</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>在 X11 下无需此项。窗口管理器目前占用着 %1，因此 Lumrik 不接管任何按键</translation>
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
        <translation>关闭刘海</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>打开刘海</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>价格提醒…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>欢迎导览…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>分享你的刘海…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>发送反馈…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>退出 Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>输出设备</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>正在通过 %1 播放</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>输出设备</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>启用 AirPlay 扬声器</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik 可以让声音服务器查找你网络中的 AirPlay 扬声器,以便直接在这里播放。</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>仅支持 AirPlay 2 的扬声器无法播放。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>音频播放位置</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>没有输出设备</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>正在查找 AirPlay…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>未找到 AirPlay 扬声器</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>声音设置…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>此处不支持</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>打开声音设置</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>耳机和扬声器连接时在刘海中显示,并显示电量</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Lumrik 无法使用蓝牙</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>允许蓝牙显示你的设备</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik 只会留意音频设备的连接,并读取其名称和电量。不会配对或连接任何设备。</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>蓝牙已关闭或不可用。在电脑的蓝牙设置中将其打开,你的设备连接时就会显示。</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>任何内容都不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>设备断开连接时在刘海中短暂显示</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>打开充电盒时显示电量</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>在这台电脑旁边打开充电盒时显示你的 AirPods 或 Beats</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods 与蓝牙</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>打开日历</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>含视频通话</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>打开日历</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>安装 xdg-utils 后即可加入</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>设置默认浏览器后即可加入</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>会议应用没有打开</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>在刘海导航中显示即将到来的日程</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>已关闭:Lumrik 无法读取你选择的日历文件夹</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>在你选择供 Lumrik 读取的日历文件夹之前保持关闭</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>选择你的日历文件夹</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik 读取日历文件夹(vdirsyncer 或 khal 维护的文件夹)中的 .ics 文件,在刘海中显示你的日程。</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>选择其他日历文件夹</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik 无法读取你选择的日历文件夹。请选择一个它可以读取的文件夹,你的日程就会显示在刘海中。</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>你的日程保留在这台电脑上。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>还没有复制任何内容</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>共享屏幕时已隐藏</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>共享或录制停止后,剪贴板会恢复显示。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>取消固定“%1”</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>固定“%1”</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>你复制的文本、链接、图片和文件会显示在这里。
标记为机密的副本永远不会保留。</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>，已固定</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>将其复制到剪贴板</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>清除除固定项以外的全部内容</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>固定到顶部</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>作为新项目拷贝到剪贴板</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>将日程添加到默认日历</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>历史为空</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 个项目,包括已固定的项目</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n 个项目,包括已固定的项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>剪贴板历史</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>在刘海导航中显示你最近复制的内容</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>已固定的项目会一直保留,直到你取消固定</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>共享屏幕时隐藏</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>在共享或录制屏幕时,剪贴板页面及其横幅不显示你的任何项目</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>历史记录只保存在这台电脑的内存中：从不存盘，Lumrik 退出或模块关闭后即消失。来自密码管理器的副本，以及来源程序标记为机密的副本会被忽略；从普通编辑器复制的密码会像其他文本一样保留。</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>添加加密货币</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>显示其图表</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>编辑关注列表</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>选取颜色</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>最近的颜色</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>复制为</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>点按吸管,然后点按屏幕上的任意颜色,即可粘贴到任何地方。按 Esc 取消。最近的颜色位于剪贴板页面的顶部,也可以右键点按吸管查看。它们只保存在这台电脑上。</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>在刘海中显示</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>在刘海导航中显示吸管。无论是否显示,快捷键都可使用</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>复制为</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>从任意位置选取颜色</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>最近的颜色</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>你最近的 %n 种颜色。已固定的颜色会一直保留,直到你取消固定</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>取色已关闭：此 Wayland 桌面未提供取色器门户。</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>取色已关闭：此桌面没有提供取色器门户。在 sway 和其他 wlroots 桌面上，请安装 xdg-desktop-portal-wlr 和 slurp，保持 PipeWire 运行，然后重新启动 Lumrik。</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>在此桌面上，取色通过 xdg-desktop-portal-wlr 进行，需要 PipeWire 正在运行并已安装 slurp。</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>选取颜色</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>指针下没有颜色</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>打开时钟</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1,还有 1 个计时器</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1,还有 %2 个计时器</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>开启,直到你关闭</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>剩余 %1</translation>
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
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>正在播放,%1,%2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>货币</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>法币汇率每日更新,并保存以供离线使用;加密货币价格跟随你的加密货币刷新间隔。</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>货币换算器</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>在刘海导航中显示换算器</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>关闭其中一项即可将其从换算器中排除。始终至少有一项保持开启。</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>你跟踪的加密货币</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>法定货币</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>美元、欧元和其他世界货币</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>默认货币对</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>源货币</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>目标货币</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>添加加密货币</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>没有跟踪的加密货币</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>正在加载价格…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>上一种加密货币</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>下一种加密货币</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>近似汇率</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>图表离线</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>此代币没有图表</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1（以 %2 计）</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>价格图表</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>加密货币价格越线时通知你</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 个提醒</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n 个提醒</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>加密货币和股票在刘海中各有独立的版块。</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>加密货币和股票在刘海中共用一个版块:“市场”。添加股票后才会显示股票。</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>刘海中的加密货币和股票</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>加密货币模块</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>在刘海中显示加密货币价格</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>股票模块</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>在刘海中显示股票价格</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>分开显示加密货币和股票</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>在刘海中以两个版块代替“市场”</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>默认显示货币</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>关闭的刘海</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>关闭后,仅在打开刘海时显示价格。音乐和实时活动仍会显示在关闭的刘海中。</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>关闭的刘海中的价格</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>自动轮播加密货币</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>在你跟踪的加密货币之间轮换。关闭后停留在你选择的加密货币上</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>轮播间隔</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>每次切换加密货币之间的时间</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>市场数据</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>价格来自 Lumrik 的价格服务(所有人获取同一个缓存文件;不会发送任何加密货币列表或标识符),并以直接连接交易所作为备用。DEX 代币的价格根据其链上交易对计算。</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>价格直接来自交易所。DEX 代币的价格根据其链上交易对计算。</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>更新价格和检查价格提醒的频率</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>价格提醒</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>刘海关闭时，在其旁边显示一种币及其价格</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>价格显示</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>涨跌</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>以白色显示价格，或显示当日涨跌：上涨为绿色，下跌为红色</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>加密货币刷新间隔</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>搜索货币</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>互换</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>价格不可用</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>没有结果</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>法定货币</translation>
    </message>
</context>
<context>
    <name>lumrik::DownloadNotificationSettingsRows</name>
    <message>
        <source>Choose the folder your browser saves downloads to</source>
        <translation>选择浏览器保存下载内容的文件夹</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>文件下载完成时显示,附带“添加到托盘”和“在文件夹中显示”</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>已关闭:Lumrik 无法读取此文件夹。请检查其权限,或选择其他文件夹</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>在 Lumrik 可以查看此文件夹之前保持关闭</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>允许 Lumrik 查看此文件夹</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik 仅读取下载文件夹中新文件的名称、大小和预览,用于显示横幅。</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik 无法查看此文件夹</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>请检查该文件夹的权限,或选择其他文件夹。</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>任何内容都不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>使用“下载”文件夹</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>未找到文件夹</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>选择其他文件夹,或改回“下载”文件夹</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1。Lumrik 只读取此处新文件的名称、大小和预览,任何内容都不会离开这台电脑。</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>互换货币</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>搜索货币</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>从 %1 换算</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>换算为 %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>从</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>到</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>文件托盘</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>从托盘中移除所有文件</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>松开即可添加</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>托盘中没有内容</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>将文件拖放到刘海上,随手可取</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>在你退出 Lumrik 之前，它们会一直留在这里</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>随机播放开</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>随机播放关</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>循环开</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>全部循环</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>循环关</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>后退 15 秒</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>快进 15 秒</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>隐藏歌词</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>显示歌词</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>在音乐播放器中播放内容,
就会显示在这里。</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>正在播放,%1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>正在播放,%1,%2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>单曲</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>开</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>面部扫描</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>未找到摄像头。请打开笔记本电脑的屏幕或连接摄像头。</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>用时过长。请在光线均匀的地方,距离屏幕约一臂远,然后重试。</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>屏幕已锁定,录入已停止。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>出了点问题。请重试。</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>你的账户无法打开摄像头(通常需要加入 video 组)。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>设置人脸解锁</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>你的登录密码</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>录入面部需要你登录时使用的密码。密码由系统验证,Lumrik 不会保存。</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>摄像头:%1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>人脸解锁已就绪</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>以下是在锁定屏幕上启动它的方法。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>你的面部</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>允许人脸解锁</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>跳过人脸解锁</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>跳过会关闭人脸解锁。你的面部数据仍会保留,之后可在“设置 › 锁定屏幕”中开启它来完成设置。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>需要</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>正在检查人脸解锁所需的条件…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>请先录入你的面部。</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>人脸解锁所需的一切均已就绪。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>用你的脸解锁</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>回到电脑前,看着它眨一次眼即可。</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>保留在这台电脑上</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>你的面部模板保存在你的登录密钥环中。不会上传任何内容。</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>摄像头只开几秒钟</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>仅在你回到锁定屏幕时使用。普通摄像头没有深度传感器,因此这只是一项便利功能,安全性比不上指纹识别器。</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>设置人脸解锁</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik 无法访问摄像头。</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>首先,输入你的登录密码</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik 会在保存你的面部之前,确认你是此账户的所有者。密码不会被保存。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>请看向摄像头</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>请缓慢转动头部,画一个小圆圈。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>正在启动摄像头…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>你的面部已保存。</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>就快好了</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>人脸解锁还需要一项权限才能启动。</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>人脸解锁已开启</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>在锁定屏幕上看向你的电脑并眨一次眼。可随时在“设置 › 锁定屏幕”中更改。</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>在锁定屏幕上,单独快速按两次 Ctrl 键。</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>它也会自动开始</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>当你回到电脑前,它会自动寻找你的脸。</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>然后眨一次眼</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>识别出你的脸后,眨一下眼即可解锁会话。</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>快速按两次 Ctrl</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrik 现在就在你的刘海中。以下是打开它的方法。</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>将指针悬停在刘海上即可打开,移开即可关闭。</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>在任意位置按 %1 即可打开或关闭它。</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>托盘图标可打开设置、提醒,也可再次打开本导览。</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>点按加密货币或股票上的铃铛,即可设置价格提醒。</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>保持关闭：%1。你可以随时在“设置 › 隐私”中开启。</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Lumrik 导览</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>显示上一步。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>结束导览并打开设置。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>跳过导览</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>结束导览。按 Esc 也可以。</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>第 %1 步,共 %2 步</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>结束导览。</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>显示下一步。</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <comment>the stop&apos;s title, where it is in the tour (Part 2 of 5), what the button does</comment>
        <translation>%1，%2。%3</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeController</name>
    <message>
        <source>The charger was unplugged, so your computer can sleep again</source>
        <translation>充电器已拔下,电脑可以再次睡眠</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>电量低于 %1%,电脑可以再次睡眠</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>电脑可以再次睡眠</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>保持唤醒已结束</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>再延长 1 小时</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>保持唤醒未能启动</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>电量低于 %1%。请连接充电器,或在“设置 › 附加功能”中更改此项</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>电脑暂时不允许此操作。请稍后再试</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>正在保持电脑唤醒</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>直到你关闭</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>保持唤醒已关闭</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>这里没有运行 logind 或会话管理器来阻止睡眠。请登录完整的桌面会话</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>系统拒绝让你的帐户阻止睡眠。请咨询管理员</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>开启时,电脑不会自行进入睡眠。合上盖子仍可能使其睡眠。也可在托盘菜单中使用。</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>直到</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>今天;如果该时间已过,则为明天</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>保持显示器开启</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>关闭时,即使电脑保持唤醒,屏幕仍可能变暗并关闭</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>电量</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>电量低时停止</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>使用电池且电量低于此水平时结束</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>拔下电源时停止</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>充电器断开时结束</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>在刘海中显示</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>开启时,在关闭的刘海中显示一个杯子和剩余时间</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>在任何地方开启或关闭保持唤醒</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>防止电脑自行进入睡眠</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>开启,直到你关闭</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>已开启 · 剩余 %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>你的桌面的锁定屏幕不会显示其他程序的内容,因此这些选项保持关闭。</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>在锁定屏幕上显示</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>不可用:无法在此桌面的锁定屏幕上方绘制任何内容</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>锁定屏幕上的音乐控制</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>你的桌面的锁定屏幕会显示播放器自带的控制</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>人脸解锁</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>为此摄像头录入…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>重新录入</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>录入…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>回来时自动开始</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>移动指针、按下按键或唤醒显示器都会开始快速扫描</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>你的面部</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自动(%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1(未连接)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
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
        <translation>亮度</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>正在加载歌词</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>没有歌词</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>纯音乐</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>开启后,浏览器中的播放仅在音乐服务(%1 等)中显示。音乐应用不受影响。</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>支持 Spotify、其他音乐应用以及浏览器中的音乐网站,自动检测。无需选择应用。</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>音乐模块</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>在刘海中显示音乐播放器</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>显示歌词按钮</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>同步歌词,仅在显示时获取</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>显示输出设备按钮</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>在音乐页面选择声音的播放位置</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>自动检测播放</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>检测到播放时切换到音乐</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>浏览器中的播放</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>仅音乐网站</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>忽略浏览器中的视频和其他网站</translation>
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
        <translation>%1,已静音</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>无法在这台电脑上更改此输出的音量</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>此输出不可用</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>取消声音静音</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>将声音静音</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>已隐藏:Lumrik 仅在内建显示器上显示</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>带摄像头刘海的内建显示器</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>内建显示器</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>主显示器</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>外接显示器</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>岛悬浮在顶部边缘中央的下方。请在上方的“尺寸和位置”中设置每种样式的尺寸和位置。未设置的显示器会在带摄像头刘海的显示器上显示刘海,若没有则在主显示器上显示。</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>%1 上的样式</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>刘海</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>岛</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>仅在内建显示器上</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>内建显示器开启时,其他显示器不显示任何内容。合上盖子时,上方的选择生效</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>使用电池且电量为 %1 时</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>实时活动</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>事件发生时关闭的刘海中显示的内容。关闭某个开关会完全停止相应的检查。</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>时钟计时器</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>在 Lumrik 获得读取权限前保持关闭</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik 无法读取你的时钟计时器</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>你的电脑需要允许读取时钟计时器文件夹。打开该文件夹,授予 Lumrik 读取权限,然后回到这里。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>音量和亮度</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>调节时显示级别</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充电</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>连接充电器时显示电量</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>电池提醒</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>以通知形式显示在刘海下方,并播放你的通知声音。</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>充电器已断开</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>电脑开始使用电池供电时</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>连接电源且电池充满时</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>倒计时写入 %1 的计时器</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik 只读取该文件夹中的计时器。</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>关闭通知</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>所有模块都已关闭</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>请在设置中开启一个模块。</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>无法读取拖放的文件</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>横幅</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>发生时显示在刘海中或刘海下方。价格提醒和会议提醒在“价格提醒”和“日历”中设置。</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>通知声音</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>通知出现时播放</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>测试通知</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>在刘海下方显示带声音的示例横幅</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>价格提醒和会议提醒显示在刘海下方。声音跟随桌面的事件声音音量,事件声音关闭时保持安静。</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>价格提醒和会议提醒显示在刘海下方。声音跟随桌面的事件声音音量。桌面的声音设置中事件声音已关闭,因此保持静音。</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>这是一条 Lumrik 通知</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>价格提醒和会议提醒看起来是这样的</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>跳过人脸解锁</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>开始使用 Lumrik</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步,共 %2 步</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>跳过导览</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>关闭导览</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>欢迎使用 Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>按你的喜好设置</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>选择刘海中显示的内容。这些都可以稍后在设置中更改。</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>你关注的加密货币</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>模块</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>设置价格提醒</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>价格提醒,%1 个已启用</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>%1 提醒</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>当前 %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>通知一次,然后将提醒保留为已触发</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>价格每次越过目标时通知,最多每小时一次</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>目标价格</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>设置提醒</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>通知已关闭,因此提醒仅显示在刘海下方。</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>重新启用提醒</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>删除提醒</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>耳机和蓝牙</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>在耳机和扬声器连接时显示它们及其电量。</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>下载横幅</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>在下载完成时通知你。只会读取新文件的名称、大小和预览。</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>正在等待回应</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>从设计上保护隐私</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>价格、音乐和刘海无需任何权限即可使用。</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>仅在需要时询问</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>当你开启人脸解锁、窗口切换器或价格提醒时,Lumrik 会先说明为什么需要某项权限。</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>保留在这台电脑上</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>你的文件、音乐、日历和摄像头都保留在这台电脑上。价格是公开的市场数据,无需账户即可获取。</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>少量权限</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>价格、音乐和刘海无需任何权限。以下功能已开启,需要你的同意才能工作。</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>你的文件、音乐、日历和摄像头都保留在这台电脑上</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>共享匿名使用计数</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>少量计数(例如看过这些页面中的哪些)有助于改进 Lumrik。其中不包含你阅读、播放或输入的任何内容。</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>“设置 › 隐私”会显示每一项权限,以及在哪里更改。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>未允许</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>暂时关闭</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>在这里跳过某项权限后，它会保持关闭，直到你在“设置 › 隐私”中将其打开；那里列出了所有权限。</translation>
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
        <translation>播放位置</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1,共 %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>正在锁定屏幕…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>正在进入睡眠…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>正在退出 %n 个应用并睡眠…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>正在退出 %n 个应用并锁定…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>正在退出 %n 个应用…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>无操作</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>%n 秒后执行。按 %1 立即执行</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>还剩 %1 个,共 %2 个…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>某个应用</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>正在等待 %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>正在等待 %1 和另外 %n 个应用</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>它可能在询问是否保存。不会强制退出任何应用</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>仍然睡眠</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>仍然锁定</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>没有要退出的应用</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>文件管理器、Lumrik 和你保持打开的应用不会退出</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>已退出 %n 个应用</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>电脑没有进入睡眠</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>系统拒绝了挂起。请使用桌面自带的挂起功能</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>全部退出并睡眠</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>会像点击关闭按钮一样请求应用退出:若有应用询问是否保存,电脑会保持唤醒直到你回应,且绝不会强制退出任何应用。关闭横幅即可保持唤醒。文件管理器和 Lumrik 始终保持打开。</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>用一个快捷键退出所有打开的应用,然后让电脑睡眠</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>所有应用退出后,电脑进入睡眠</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>显示器关闭并锁定屏幕,下载和音乐继续进行</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>仅退出应用</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>倒计时期间再按一次即可跳过</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>退出后</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>没有其他正在运行的应用</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>添加正在运行的应用</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>保持打开</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>此处列出的应用会继续运行</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>同时退出 %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>最近的颜色</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>最近的货币对:%1 到 %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>建议更新</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>此版本的 Lumrik 已过时。更新后可获得最新修复。</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>允许…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Lumrik 设置</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>分享你的刘海</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>一张刘海图片,可发布到 X 或其他任何地方。</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>显示正在播放的歌曲</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>发布到 X</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图像</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>卡片会显示正在播放的歌曲。卡片上的其他内容都是公开的市场价格或示例。</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>卡片上只有公开的市场价格和示例:日历和音乐显示的是虚构的一天和歌曲。</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>保存卡片</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>卡片预览：刘海的%1页面</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>卡片预览：刘海的%1页面，附 %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>图像已复制 — 请粘贴到你的帖子中(Ctrl+V)。</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>图像已复制。</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>图像已保存。</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>无法生成图像。请重试。</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>未复制。请再复制一次。</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>分享你的刘海</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>图表离线</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>价格图表</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>股票</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>你的股票</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>搜索股票</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>按名称或代码添加,如 Apple 或 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>关闭的刘海中的股票</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>股票会加入关闭的刘海中加密货币的轮播。</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>关闭的刘海中的股价</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>在关闭的刘海中显示股票及其涨跌</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>股市数据</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>价格由这台电脑向 Yahoo Finance 查询,并以 Lumrik 的价格服务作为备用;仅在股票所在市场开市时更新。美国以外的大多数市场约延迟 15 分钟。最近的价格保存在这台电脑上,因此离线时也会显示。</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>更新开市市场和检查股票提醒的频率</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>股票提醒</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>在股票页面上用铃铛设置提醒。提醒遵循“价格提醒”页面上的价格提醒开关。</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>还没有股票</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>在下方搜索以添加。</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>上移 %1</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>下移 %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>你的列表已满</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>移除一只股票后才能添加新的。</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>搜索暂时不可用</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>没有匹配项</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>已关注</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>没有股票提醒</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>股票价格越线时通知你</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>提醒条件</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>删除提醒</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>股票刷新间隔</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>图表时间范围</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>转换为</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>从托盘中移除</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>清空托盘</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>耗时过长</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>过大</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>未转换：文档超过 %1 页。</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>转换已停止：耗时超过一小时。</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>转换已停止：结果会占用过多磁盘空间。</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ 页</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移到顶部</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>从关注列表移除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>已在你的关注列表中</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>添加到关注列表</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, 在关注列表中</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>还没有加密货币。在下方添加一种即可在刘海中看到。</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>关注列表</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>关注列表</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>添加加密货币</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>拖动加密货币以重新排序。搜索可找到主要交易所的加密货币和去中心化交易所的代币。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 / %2 种加密货币</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>关注列表已满</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>按名称或代码添加加密货币</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>热门</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>欢迎使用 Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>你的刘海终于有事可做了:加密货币、股票和音乐,悬停即可查看。</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>你关注的加密货币和股票的价格及 1 日图表。</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>正在播放内容的封面和控制。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>货币和你的加密货币,悬停即可换算。</translation>
    </message>
</context>
</TS>
