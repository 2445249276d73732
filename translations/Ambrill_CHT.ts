<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>關於 Ambrosk(&amp;A)...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>狀態...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>請連接 %s。</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>已準備好傳輸至 %s。</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>正在尋找 iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>找不到 iPod。
請連接您的 iPod，並等待其磁碟機掛載完成。</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>找不到 Zune 軟體。
請先下載並安裝 Zune 軟體。</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>沒有選取要傳輸至 %s 的檔案。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>沒有傳輸任何檔案。
可能是連線已中斷。
您可以重新傳輸並查看結果。</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>已成功傳輸 %1 個檔案。
%2
您可以稍後再傳輸其餘檔案。</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>所有檔案均已成功傳輸。
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>請中斷 PSP 裝置的連線，盡情享受吧。</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>%s 上沒有足夠的可用空間。
請刪除 %s 上的部分檔案，或減少要傳輸的檔案。</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>拔除 iPod 之前，請先安全移除它。</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>請將 Zune 連接到您的電腦，並使用 Zune 軟體進行同步。</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>確定要刪除這些檔案嗎？</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>傳輸完成。</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>無法安全移除 PSP：磁碟機忙碌中，或無法連線到系統的磁碟服務 (udisks2)。
請先在檔案管理員中退出，再拔除裝置。</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>開啟時發生錯誤：</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>%2 不支援此檔案類型 (%1)。</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>開啟 %2 上的檔案 %1 時發生錯誤。</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>與 %1 的連線已中斷。</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>傳輸已取消。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>檔案錯誤。</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>檔案錯誤：%1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk 由 Orvex Software 開發並發行。保留所有權利。</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk 由 Tamsel Media 開發並發行。保留所有權利。</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>將選取的檔案加入佇列</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>將選取的檔案移出佇列</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>將佇列中的檔案傳送到其裝置</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>停止傳輸</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>要傳送的檔案</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>佇列中的檔案與裝置上的檔案</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>目標裝置</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>傳輸進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>從 %1 新增的檔案：%2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>未新增：%1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>未傳送（已取消）</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未傳送</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>已略過：裝置上已有同名檔案。</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>傳輸已停止。</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>未加入佇列</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>已加入佇列</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>在裝置上</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>無法開啟網頁瀏覽器。網頁位址：
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>傳輸完成</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>傳輸成功的檔案</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>傳輸失敗的檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>傳輸完成</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>傳輸成功的檔案</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>傳輸失敗的檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>目標裝置</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>沒有傳輸任何檔案：裝置上已有同名檔案。</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>傳輸大小</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>可用空間</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>已使用空間</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP 磁碟機</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>傳輸大小</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>可用空間</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>已使用空間</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>無法讀取 iPod 的資料庫。
不會傳送任何內容到 iPod，其資料庫維持不變。</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>沒有 libgpod 就無法使用 iPod。
請安裝套件 libgpod4。</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod：</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>傳輸完成後執行 Zune 軟體</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>檔案將進入 Zune 軟體的媒體櫃。</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>傳輸完成後執行 Zune 軟體</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>這台電腦上的檔案。</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>本機資料夾無需傳輸。請透過工作啟動 Ambrill，以將檔案傳輸到裝置。</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定頁面</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>傳輸時如果有同名檔案</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>傳輸時如果有同名檔案</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>傳輸完成後</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>保持 iPod 連線</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>安全移除 iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>傳輸完成後</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>保持 iPod 連線</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>安全移除 iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>傳輸完成後</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>安全移除 USB 裝置</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>保持 USB 裝置連線</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>傳輸完成後</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>安全移除 USB 裝置</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>保持 USB 裝置連線</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>如何將檔案加入 Zune 媒體櫃</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>不複製（將 Tamsel 輸出資料夾加入 Zune 監視資料夾）</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>將檔案複製到現有的 Zune 監視資料夾</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>如何將檔案加入 Zune 媒體櫃</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>不複製（將 Tamsel 輸出資料夾加入 Zune 監視資料夾）</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>不複製（將 Orvex 輸出資料夾加入 Zune 監視資料夾）</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>將檔案複製到現有的 Zune 監視資料夾</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>請下載並安裝 Zune 軟體。</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>可攜式播放器 (MTP)：檔案會傳送到播放器的視訊資料夾。</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>可攜式播放器 (MTP)：檔案會傳送到播放器的視訊資料夾。</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>另一個傳輸（處理程序 %1）正在處理佇列中的檔案。請在其完成後重新啟動 Ambrosk。</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>要將這些檔案傳送到哪個裝置？</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1（就緒）</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未連線）</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1（無法讀取設定檔）</translation>
    </message>
</context>
</TS>
